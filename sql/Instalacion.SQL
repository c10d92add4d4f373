-- Talvero: schema of a new company database.
--
-- Written once in the subset both engines speak: INTEGER, SMALLINT (yes/no as 0/1),
-- NUMERIC(p,s) for every amount, VARCHAR(n), TIMESTAMP, "SERIAL PRIMARY KEY" for numbered
-- keys (turned into each engine's form when the script runs). Foreign keys are declared
-- DEFERRABLE INITIALLY IMMEDIATE: a save checks them at its commit.
--
-- Statements end with ";" at the end of a line; "GO" alone on a line closes a batch. The whole
-- script runs in one transaction. Each area keeps its tables in its own section below.

-- =============================================================================================
-- General: the company
-- =============================================================================================

CREATE TABLE GEN_Empresa (
    EMP_Clave INTEGER NOT NULL PRIMARY KEY,
    EMP_Nombre VARCHAR(150) NOT NULL DEFAULT '',
    EMP_RFC VARCHAR(20) NOT NULL DEFAULT '',
    EMP_CalleNumero VARCHAR(100),
    EMP_Colonia VARCHAR(60),
    EMP_CodigoPostal VARCHAR(10),
    EMP_Ciudad VARCHAR(60),
    EMP_Telefono VARCHAR(40),
    EMP_Fax VARCHAR(40),
    EMP_Email VARCHAR(100),
    EMP_Referencia VARCHAR(100),
    EMP_Logotipo VARCHAR(255),
    -- Backup folders: as the workstation sees it (logical) and as the server sees it (physical).
    EMP_RutaLogicaRespaldo VARCHAR(255),
    EMP_RutaFisicaRespaldo VARCHAR(255),
    -- Warehouse supervisor passcode: a salted hash of its at-sign cipher form.
    EMP_ClaveSupervisorAlmacen VARCHAR(128),
    -- Link to the accounting database.
    EMP_EnlaceContable SMALLINT NOT NULL DEFAULT 0,
    EMP_DataSource VARCHAR(100) NOT NULL DEFAULT '',
    EMP_DBaseContable VARCHAR(100) NOT NULL DEFAULT '',
    EMP_NombreBD VARCHAR(100) NOT NULL DEFAULT '',
    EMP_UserID VARCHAR(50) NOT NULL DEFAULT '',
    EMP_Password VARCHAR(100) NOT NULL DEFAULT '',
    EMP_Provider VARCHAR(50) NOT NULL DEFAULT '',
    EMP_NivelDeAcoplamientoEnContab INTEGER NOT NULL DEFAULT 0,
    EMP_CombinaCCostoSLI SMALLINT NOT NULL DEFAULT 0,
    -- Products: code kind and segments.
    EMP_TipoCodigoProducto SMALLINT NOT NULL DEFAULT 0,
    EMP_SegmentoProducto VARCHAR(50) NOT NULL DEFAULT '',
    -- Requests and budget checks.
    EMP_CapturarSolicitudesSinPresupuesto SMALLINT NOT NULL DEFAULT 0,
    EMP_SolicAutorizaAutomaticoDireccion SMALLINT,
    EMP_ComparaPresupuestoAcumulado INTEGER NOT NULL DEFAULT 0,
    EMP_PttosValidarCuentayCCosto SMALLINT,
    EMP_PttosValidarSoloCuenta SMALLINT,
    EMP_PttosValidarMixto SMALLINT,
    EMP_PttosValidarRequisiciones SMALLINT,
    EMP_PttosNivelDeptoenCuenta INTEGER,
    EMP_PttosNivelLineaenCuenta INTEGER,
    EMP_PttosNivelPartidaenCuenta INTEGER,
    EMP_PttosNivelSubLineaenCuenta INTEGER,
    EMP_PttosNivelSubSubLineaenCuenta INTEGER,
    EMP_PttosNivelSubSubSubLineaenCuenta INTEGER,
    EMP_UsaMetas SMALLINT,
    EMP_UsaPptoEgresosXIngresos SMALLINT
);

-- =============================================================================================
-- Inventory catalogues
-- =============================================================================================

CREATE TABLE INV_Almacen (
    EMP_Clave INTEGER NOT NULL REFERENCES GEN_Empresa (EMP_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    ALM_Clave INTEGER NOT NULL,
    ALM_Nombre VARCHAR(50) NOT NULL DEFAULT '',
    ALM_Ubicacion VARCHAR(100),
    ALM_NombreControlInventarios VARCHAR(100),
    ALM_NombreAlmacenista VARCHAR(100),
    ALM_Activo SMALLINT NOT NULL DEFAULT 1,
    PRIMARY KEY (EMP_Clave, ALM_Clave)
);

-- Destinations whose lines carry an alternate budget item.
CREATE TABLE INV_DestinosPartidas (
    EMP_Clave INTEGER NOT NULL REFERENCES GEN_Empresa (EMP_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    INV_DestinoClave INTEGER NOT NULL,
    INV_DestinoPartidaAlterna VARCHAR(30),
    PRIMARY KEY (EMP_Clave, INV_DestinoClave)
);

-- Other-entry ('E') and other-exit ('S') movement types.
CREATE TABLE INV_TipoEntradaSalida (
    TES_Tipo VARCHAR(1) NOT NULL CHECK (TES_Tipo IN ('E', 'S')),
    TES_Clave INTEGER NOT NULL,
    TES_Descripcion VARCHAR(50) NOT NULL DEFAULT '',
    TES_CapturaCosto SMALLINT NOT NULL DEFAULT 0,
    TES_ActualizaCosto SMALLINT NOT NULL DEFAULT 0,
    PRIMARY KEY (TES_Tipo, TES_Clave)
);

-- Origins and destinations of stock movements.
CREATE TABLE INV_TipoOrigenDestino (
    TOD_Clave INTEGER NOT NULL PRIMARY KEY,
    TOD_Descripcion VARCHAR(50) NOT NULL DEFAULT '',
    TOD_Ubicacion VARCHAR(50)
);
GO

-- =============================================================================================
-- Core: activity log, folio reservations, remembered values
-- =============================================================================================

-- The activity log: one line per save, cancellation, processing, posting or payment of a
-- document and per change to a user, supplier or asset. Written only by the procedure
-- BIT_InsertarRegistroBitacora.
CREATE TABLE GEN_Bitacora (
    BIT_Id SERIAL PRIMARY KEY,
    BIT_Documento SMALLINT NOT NULL,
    BIT_FechaHora TIMESTAMP NOT NULL,
    BIT_UsuarioID INTEGER NOT NULL,
    BIT_Accion INTEGER NOT NULL,
    BIT_Descripcion VARCHAR(2000) NOT NULL DEFAULT '',
    BIT_NombreComputadora VARCHAR(30) NOT NULL DEFAULT ''
);

-- Folios held by a workstation while it captures a new document (FOU_ForClave: 1 purchase
-- receipt, 2 other entry, 3 other exit, 4 requisition, 5 official receipt, 6 request,
-- 10 fuel order, 11 warehouse request). A folio of a kind is held by one workstation at a time.
CREATE TABLE GEN_FolioUtilizado (
    EMP_Clave INTEGER NOT NULL,
    FOU_NombreComputadora VARCHAR(30) NOT NULL,
    FOU_ForClave INTEGER NOT NULL,
    FOU_Folio INTEGER NOT NULL,
    PRIMARY KEY (EMP_Clave, FOU_ForClave, FOU_Folio)
);

-- The last value a user typed into a field of a window, offered again by some windows.
CREATE TABLE GEN_RememberLastCaptured (
    REM_UserID INTEGER NOT NULL,
    REM_Form VARCHAR(60) NOT NULL,
    REM_Key VARCHAR(30) NOT NULL,
    REM_Value VARCHAR(255),
    REM_DateLastCaptured TIMESTAMP,
    PRIMARY KEY (REM_UserID, REM_Form, REM_Key)
);
GO

-- =============================================================================================
-- Login: registered sessions and the payment forms every company starts with
-- =============================================================================================

-- One row per user session open on a workstation: written at login (AU_IniciaSesion), removed
-- when the main window closes (AU_CierraSesion); the connected-users window lists them.
CREATE TABLE AU_Usuario_Hostname (
    Usuario_ID INTEGER NOT NULL,
    HostName VARCHAR(30) NOT NULL,
    PRIMARY KEY (Usuario_ID, HostName)
);

-- Payment forms of purchase orders; the login writes the five basic ones into an empty table.
CREATE TABLE COM_FormaPago (
    PAG_FormaPago INTEGER NOT NULL PRIMARY KEY,
    PAG_Descripcion VARCHAR(50) NOT NULL DEFAULT '',
    PAG_Porcentaje SMALLINT NOT NULL DEFAULT 0,
    PAG_Plazo SMALLINT NOT NULL DEFAULT 0,
    PAG_DefineRestante SMALLINT NOT NULL DEFAULT 0,
    PAG_SinDefinicionDePago SMALLINT NOT NULL DEFAULT 0,
    PAG_UnaSolaExibicion SMALLINT NOT NULL DEFAULT 0,
    PAG_RedefineImporte SMALLINT NOT NULL DEFAULT 0,
    PAG_Indeterminado SMALLINT NOT NULL DEFAULT 0
);
GO

-- =============================================================================================
-- Company settings, process date, code-structure levels
-- =============================================================================================

-- The company's settings of purchasing, budget, printing and accounting (one row a company;
-- a company without a row works with the program's defaults).
CREATE TABLE GEN_Empresa_Parametros (
    PAR_ClaveEmpresa INTEGER NOT NULL PRIMARY KEY REFERENCES GEN_Empresa (EMP_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    PAR_ModificarPartida SMALLINT NOT NULL DEFAULT 1,
    PAR_CapturaCtasSinRegEnPptos SMALLINT,
    PAR_MaxRenCapturaSMS INTEGER,
    PAR_NombreControlInventarios VARCHAR(100) NOT NULL DEFAULT '',
    PAR_NombreAlmacenista VARCHAR(100) NOT NULL DEFAULT '',
    PAR_TextoPiePaginaCuadroCot VARCHAR(1000),
    PAR_RFCProveedor SMALLINT,
    PAR_IdDoctoCuadroCot VARCHAR(30),
    PAR_IdDoctoDRQ VARCHAR(30),
    PAR_IdDoctoEC VARCHAR(30),
    PAR_IdDoctoOC VARCHAR(30),
    PAR_IdDoctoOE VARCHAR(30),
    PAR_IdDoctoOS VARCHAR(30),
    PAR_IdDoctoRO VARCHAR(30),
    PAR_IdDoctoRQ VARCHAR(30),
    PAR_IdDoctoSMS VARCHAR(30),
    PAR_IdDoctoSolCot VARCHAR(30),
    PAR_IdDoctoResguardo VARCHAR(30),
    PAR_IdDoctoEtiquetaActivo VARCHAR(30),
    PAR_NoPermiteSMS SMALLINT,
    PAR_NoPermiteSMSMensaje VARCHAR(255),
    PAR_AlmacenEntregaDirecta INTEGER,
    PAR_FolioInicialSMS INTEGER,
    PAR_CONClaveDire INTEGER,
    PAR_CONClaveSubDire INTEGER,
    PAR_CONClaveDepa INTEGER,
    PAR_CONEntregarEn INTEGER,
    PAR_CONUsarEn INTEGER,
    PAR_GenPolCtasOrdenConCC SMALLINT,
    PAR_SepararIVA SMALLINT,
    PAR_CuentaIVA VARCHAR(50),
    PAR_TrimCapturaAvance SMALLINT,
    PAR_TrimBlock SMALLINT,
    PAR_AgrupadorEnSMS SMALLINT,
    PAR_DecimalesRedondeo SMALLINT,
    PAR_IVARecuperacion SMALLINT,
    PAR_CarteraCtaProveedor SMALLINT,
    PAR_CtaIVARecuperacion VARCHAR(50),
    PAR_CtaIVARecuperacion0 VARCHAR(50),
    PAR_CtaIVARecuperacionE VARCHAR(50),
    PAR_CtaIVARecuperacionAbono VARCHAR(50),
    PAR_CapturaFacturas SMALLINT,
    PAR_EtiquetaActivo1 VARCHAR(100),
    PAR_EtiquetaActivo2 VARCHAR(100),
    PAR_EspaciosInicioEtiquetaActivo SMALLINT,
    PAR_LimiteCajaPagadora NUMERIC(19,4),
    PAR_CtaCajaPagadora VARCHAR(50),
    PAR_GrupoVehiculos INTEGER,
    PAR_MomentoPagadoCheque SMALLINT,
    PAR_AnioEjercicio INTEGER,
    PAR_XMLFactura SMALLINT,
    PAR_RutaXML VARCHAR(255),
    -- Accounts of the postings (read by the accounting, payables and inventory areas).
    PAR_CuentaAlmacenDeProductos VARCHAR(50),
    PAR_CtaGastoAlmacen VARCHAR(50),
    PAR_CtaGastoADEFAS VARCHAR(50),
    PAR_CCGastoADEFAS VARCHAR(50),
    PAR_CtaOrdenCompleta VARCHAR(50),
    PAR_CtasOrdenGtosXComp VARCHAR(50),
    PAR_CtaISRHonorarios VARCHAR(50),
    PAR_CtaISRArrendamientos VARCHAR(50),
    PAR_CtaAsimilableSueldo VARCHAR(50),
    PAR_CtaOtrasRetenciones VARCHAR(50),
    PAR_RetencionesEnCheque SMALLINT
);

-- Captions of the product classification levels, the organisation units, the request kinds
-- and the account and cost-centre levels, with the switches of the classification levels.
CREATE TABLE GEN_Empresa_EtiquetasNombres (
    EMP_Clave INTEGER NOT NULL PRIMARY KEY REFERENCES GEN_Empresa (EMP_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    EMP_Linea SMALLINT DEFAULT 1,
    EMP_Slinea SMALLINT DEFAULT 1,
    EMP_SSlinea SMALLINT DEFAULT 0,
    EMP_SSSlinea SMALLINT DEFAULT 0,
    EMP_NomLinea VARCHAR(30) DEFAULT 'CAPITULO',
    EMP_NomSLinea VARCHAR(30) DEFAULT 'PARTIDA',
    EMP_NomSSLinea VARCHAR(30) DEFAULT '',
    EMP_NOMSSSLinea VARCHAR(30) DEFAULT '',
    EMP_NombreDepartamento VARCHAR(30) DEFAULT 'Departamento',
    EMP_NombreDireccion VARCHAR(30) DEFAULT 'Dirección',
    EMP_NombreSubDireccion VARCHAR(30) DEFAULT 'SubDirección',
    EMP_NombreEntregarEn VARCHAR(30) DEFAULT 'Entregar en',
    EMP_NombreParaUsarEn VARCHAR(30) DEFAULT 'Para usar en',
    EMP_NombreSMSTipoOrdinaria VARCHAR(30) DEFAULT 'Ordinaria',
    EMP_NombreSMSTipoUrgente VARCHAR(30) DEFAULT 'Urgente',
    EMP_NombreSMSTipoAsignadaOrdinaria VARCHAR(30) DEFAULT 'Asignada Ordinaria',
    EMP_NombreSMSTipoAsignadaUrgente VARCHAR(30) DEFAULT 'Asignada Urgente',
    EMP_NombreSMSTipoContrato VARCHAR(30) DEFAULT 'Contrato',
    EMP_CtaNivel1 VARCHAR(30) DEFAULT '',
    EMP_CtaNivel2 VARCHAR(30) DEFAULT '',
    EMP_CtaNivel3 VARCHAR(30) DEFAULT '',
    EMP_CtaNivel4 VARCHAR(30) DEFAULT '',
    EMP_CtaNivel5 VARCHAR(30) DEFAULT '',
    EMP_CtaNivel6 VARCHAR(30) DEFAULT '',
    EMP_CtaNivel7 VARCHAR(30) DEFAULT '',
    EMP_CtaNivel8 VARCHAR(30) DEFAULT '',
    EMP_CtaNivel9 VARCHAR(30) DEFAULT '',
    EMP_CCNivel1 VARCHAR(30) DEFAULT '',
    EMP_CCNivel2 VARCHAR(30) DEFAULT '',
    EMP_CCNivel3 VARCHAR(30) DEFAULT '',
    EMP_CCNivel4 VARCHAR(30) DEFAULT '',
    EMP_CCNivel5 VARCHAR(30) DEFAULT '',
    EMP_NivelImprimirNombreCta SMALLINT DEFAULT 0
);

-- Expenses bound to income: whether the company uses it, the state and federal months open
-- for it, and the users it does not apply to.
CREATE TABLE GEN_Empresa_PptoEgresosXIngresos (
    EMP_Clave INTEGER NOT NULL PRIMARY KEY REFERENCES GEN_Empresa (EMP_Clave) DEFERRABLE INITIALLY IMMEDIATE,
    EMP_UsaPptoEgresosXIngresos SMALLINT,
    EMP_Estatal1 SMALLINT, EMP_Estatal2 SMALLINT, EMP_Estatal3 SMALLINT, EMP_Estatal4 SMALLINT,
    EMP_Estatal5 SMALLINT, EMP_Estatal6 SMALLINT, EMP_Estatal7 SMALLINT, EMP_Estatal8 SMALLINT,
    EMP_Estatal9 SMALLINT, EMP_Estatal10 SMALLINT, EMP_Estatal11 SMALLINT, EMP_Estatal12 SMALLINT,
    EMP_Federal1 SMALLINT, EMP_Federal2 SMALLINT, EMP_Federal3 SMALLINT, EMP_Federal4 SMALLINT,
    EMP_Federal5 SMALLINT, EMP_Federal6 SMALLINT, EMP_Federal7 SMALLINT, EMP_Federal8 SMALLINT,
    EMP_Federal9 SMALLINT, EMP_Federal10 SMALLINT, EMP_Federal11 SMALLINT, EMP_Federal12 SMALLINT,
    EMP_UsuariosNO VARCHAR(255)
);

-- Characters of each level of the accounting product's account and cost-centre codes, as the
-- login last read them from its masks.
CREATE TABLE GEN_Empresa_NivelesCuenta (
    EMP_NivelCuenta SMALLINT NOT NULL PRIMARY KEY,
    EMP_NumCaracteresCuenta SMALLINT NOT NULL
);

CREATE TABLE GEN_Empresa_NivelesCCosto (
    EMP_NivelCCosto SMALLINT NOT NULL PRIMARY KEY,
    EMP_NumCaracteresCCosto SMALLINT NOT NULL
);

-- The process date and its history: the latest row is the date in force (written by
-- GEN_NuevaFechaProceso with the reason and the moment of the change).
CREATE TABLE GEN_FechaProceso (
    FPR_Id SERIAL PRIMARY KEY,
    FPR_FechaProceso TIMESTAMP NOT NULL,
    FPR_Motivo VARCHAR(30) NOT NULL DEFAULT '',
    FPR_FechaCambio TIMESTAMP NOT NULL,
    FPR_Usuario INTEGER NOT NULL DEFAULT 0,
    FPR_Computadora VARCHAR(30) NOT NULL DEFAULT ''
);
GO

-- =============================================================================================
-- Users and groups
-- =============================================================================================

-- Groups of users; grupo_su marks an administrators' group (a marker in at-sign cipher form,
-- keyed with the group number).
CREATE TABLE AU_GrupoUsuarios (
    grupo_id INTEGER NOT NULL PRIMARY KEY,
    grupo_nombre VARCHAR(100) NOT NULL DEFAULT '',
    grupo_su VARCHAR(100)
);

-- The system's users. Usuario_Password holds a salted hash (an existing site's value in
-- at-sign cipher form is replaced by a hash at the user's next login).
CREATE TABLE AU_Usuario (
    Usuario_ID INTEGER NOT NULL PRIMARY KEY,
    Usuario_Nombre VARCHAR(50) NOT NULL,
    Usuario_Password VARCHAR(128) NOT NULL DEFAULT '',
    Usuario_Vigente SMALLINT,
    Usuario_Almacen INTEGER,
    Usuario_CCostos VARCHAR(2000),
    Usuario_RememberLastCaptured SMALLINT NOT NULL DEFAULT 0,
    Usuario_NoUserConta SMALLINT,
    grupo_id INTEGER REFERENCES AU_GrupoUsuarios (grupo_id) DEFERRABLE INITIALLY IMMEDIATE
);
GO

-- =============================================================================================
-- Menu: the entries of the menu bar and of the quick-launch bars, their appearance and the
-- rights of each user over each entry. Filled from Menus.xml of the program folder at the first
-- login (and when a newer file is accepted); the menu editor and the rights window keep them.
-- =============================================================================================

-- One row of appearance settings and the version of the menu definition now in the tables.
-- Colours are OLE colour numbers (system colours have the high bit set).
CREATE TABLE AU_OpcionesGenerales (
    OpcionesMenu_Version SMALLINT NOT NULL DEFAULT 0,
    OpcionesMenu_FontName VARCHAR(100),
    OpcionesMenu_ColorFondo BIGINT,
    OpcionesMenu_ColorLetras BIGINT,
    OpcionesMenu_ColorResalte BIGINT,
    OpcionesMenu_ColorSombra BIGINT,
    OpcionesMenu_XMLAutomatico SMALLINT NOT NULL DEFAULT 0,
    OpcionesMenu_FontStyle SMALLINT NOT NULL DEFAULT 0,
    OpcionesMenu_AnchoBarraInicio SMALLINT NOT NULL DEFAULT 0,
    OpcionesMenu_AltoBarraInicio SMALLINT NOT NULL DEFAULT 0
);

-- One row per entry. Positive ids: the menu bar; negative ids: a quick-launch bar and its
-- buttons (a button's parent is its bar's negative id). Level 0 is a bar of its own; entries are
-- read by level, then position. Menu_NombreInterno is the option key the dispatcher maps to a
-- window (a quick-launch button carries the key of the option it launches).
CREATE TABLE AU_OpcionesMenu (
    Menu_ID INTEGER NOT NULL PRIMARY KEY,
    Menu_Posicion INTEGER NOT NULL DEFAULT 0,
    Menu_Nombre VARCHAR(100) NOT NULL DEFAULT '',
    Menu_Padre INTEGER NOT NULL DEFAULT 0,
    Menu_Nivel INTEGER NOT NULL DEFAULT 0,
    Menu_extensionimagen VARCHAR(10),
    Menu_Imagen BYTEA,
    Menu_Descripcion VARCHAR(255),
    Menu_NombreInterno VARCHAR(60),
    Menu_ToolTip VARCHAR(255),
    Menu_ControlType SMALLINT NOT NULL DEFAULT 0,
    Menu_Style SMALLINT NOT NULL DEFAULT 0,
    Menu_CaptionPos SMALLINT NOT NULL DEFAULT 0,
    Menu_Alignment SMALLINT NOT NULL DEFAULT 0,
    Menu_Width SMALLINT NOT NULL DEFAULT 0,
    Menu_Height SMALLINT NOT NULL DEFAULT 0,
    Menu_BeginGroup SMALLINT NOT NULL DEFAULT 0
);
CREATE INDEX IX_AU_OpcionesMenu_Orden ON AU_OpcionesMenu (Menu_Nivel, Menu_Posicion);

-- The access word of a user over an entry ("PERMITIR"/"NEGAR" for options,
-- "BARRAVISIBLE"/"BARRAOCULTA" for bars) in at-sign cipher form, keyed with the entry id
-- followed by the user id. Deleting an entry deletes its rights rows first.
CREATE TABLE AU_DerechosUsuario (
    Usuario_ID INTEGER NOT NULL,
    Menu_ID INTEGER NOT NULL,
    Usuario_Acceso VARCHAR(100),
    PRIMARY KEY (Usuario_ID, Menu_ID)
);
GO

-- =============================================================================================
-- Purchase-order lines (read by the amounts-by-account table under the order listings)
-- =============================================================================================

-- One row per line of a purchase order with a quantity above 0, numbered 1, 2, 3 ... within
-- the order. The order header COM_OrdenCOMPRA comes with purchasing, which then makes
-- SMSC_FolioORC reference it. Dates of the last receipt, return and cancellation are NULL
-- until the first one.
CREATE TABLE COM_OrdenCOMPRAD (
    SMSC_FolioORC INTEGER NOT NULL,
    ORDC_Renglon INTEGER NOT NULL,
    ORDC_FechaELAB TIMESTAMP,
    PRD_Codigo VARCHAR(30) NOT NULL DEFAULT '',
    SMSD_Descripcion VARCHAR(500) NOT NULL DEFAULT '',
    SMSD_Cuenta VARCHAR(50) NOT NULL DEFAULT '',
    SMSD_CCostos VARCHAR(50) NOT NULL DEFAULT '',
    SMSD_Partida VARCHAR(30) NOT NULL DEFAULT '',
    SMSD_SubCta INTEGER NOT NULL DEFAULT 0,
    SMSD_SSubCta INTEGER NOT NULL DEFAULT 0,
    SMSD_SSSubCta INTEGER NOT NULL DEFAULT 0,
    ORDC_UnidadM VARCHAR(20) NOT NULL DEFAULT '',
    ORDC_Marca VARCHAR(50) NOT NULL DEFAULT '',
    ORDC_TiempoENT NUMERIC(18,4) NOT NULL DEFAULT 0,
    ORDC_Cantidad NUMERIC(18,4) NOT NULL DEFAULT 0,
    ORDC_PrecioUNITARIO NUMERIC(18,4) NOT NULL DEFAULT 0,
    ORDC_Importe NUMERIC(18,4) NOT NULL DEFAULT 0,
    ORDC_Impuesto NUMERIC(18,4) NOT NULL DEFAULT 0,
    ORDC_Total NUMERIC(18,4) NOT NULL DEFAULT 0,
    ORDC_EstatusD VARCHAR(1) NOT NULL DEFAULT '',
    DOC_CantEntrada NUMERIC(18,4) NOT NULL DEFAULT 0,
    DOC_FolioUltEntrada INTEGER NOT NULL DEFAULT 0,
    DOC_FechaUltEntrada TIMESTAMP,
    DOC_CantDevuelta NUMERIC(18,4) NOT NULL DEFAULT 0,
    DOC_FolioUltDevol INTEGER NOT NULL DEFAULT 0,
    DOC_FechaUltDevol TIMESTAMP,
    DOC_CantCancelada NUMERIC(18,4) NOT NULL DEFAULT 0,
    DOC_FolioUltCancel INTEGER NOT NULL DEFAULT 0,
    DOC_FechaUltCancel TIMESTAMP,
    DOC_CantDevueltaDef NUMERIC(18,4) NOT NULL DEFAULT 0,
    DOC_FolioUltDevolDef INTEGER NOT NULL DEFAULT 0,
    DOC_FechaUltDevolDef TIMESTAMP,
    DOC_CantSaldo NUMERIC(18,4) NOT NULL DEFAULT 0,
    PRIMARY KEY (SMSC_FolioORC, ORDC_Renglon)
);
GO
