// The exchange files' pure readers and writers: codings, the line splitter, the record types.
#include "exchange/intercambio_formato.h"
#include "core/base/decimal.h"

#include <gtest/gtest.h>

using namespace talvero;
using namespace talvero::intercambio;

namespace {

QByteArray B(const char* s)
{
    return QByteArray(s);
}

} // namespace

TEST(FormatoIntercambio, CodificaYDecodificaTextos)
{
    const QString cr(QChar(13));
    const QString neg(QChar(0x00AC));
    // A comma becomes "^" and a CR "¬" in both files, so no record is cut; an LF stays as it is.
    EXPECT_EQ(CodificaTextoOficina(QStringLiteral("UNO, DOS") + cr + QStringLiteral("\nTRES")),
              QStringLiteral("UNO^ DOS") + neg + QStringLiteral("\nTRES"));
    EXPECT_EQ(CodificaTextoSitio(QStringLiteral("A,B") + cr), QStringLiteral("A^B") + neg);
    // Reading undoes only "^" and "¬": an apostrophe stays single (values are bound).
    EXPECT_EQ(DecodificaTextoOficina(QStringLiteral("D'ARCY^ S.A.") + neg + QStringLiteral("\nX")),
              QStringLiteral("D'ARCY, S.A.") + cr + QStringLiteral("\nX"));
    EXPECT_EQ(DecodificaTextoSitio(QStringLiteral("YA^TENIA")), QStringLiteral("YA,TENIA"));
    EXPECT_EQ(CodificaBandera(true), 1);
    EXPECT_EQ(CodificaBandera(false), 0);
    EXPECT_EQ(FormatoFecha(QDate(2024, 3, 5)), QStringLiteral("20240305"));
    EXPECT_EQ(FormatoFechaHora(QDateTime(QDate(2024, 12, 31), QTime(23, 5, 9))), QStringLiteral("20241231 23:05:09"));
    EXPECT_EQ(FormatoFechaHora(QDateTime(QDate(2024, 1, 2), QTime(0, 0, 0))), QStringLiteral("20240102 00:00:00"));
}

TEST(FormatoIntercambio, SeparaLineasEnCRYRespetaLFSuelto)
{
    struct Caso {
        const char* bytes;
        QList<QByteArray> lineas;
        QList<int> numeros;
    };
    const Caso casos[] = {
        {"1,a\r\n2,b\r\n", {B("1,a"), B("2,b")}, {1, 2}},
        {"1,a\r\n2,b", {B("1,a"), B("2,b")}, {1, 2}},           // last line without CR LF counts
        {"1,a\rb\r\n", {B("1,a"), B("b")}, {1, 2}},             // a lone CR ends a line
        {"1,a\nb\r\n2,c\r\n", {B("1,a\nb"), B("2,c")}, {1, 2}}, // a lone LF belongs to the text
        {"\r\n\r\n3,x\r\n\r\n", {B("3,x")}, {3}},               // blank lines left out, numbers kept
        {"", {}, {}},
        {"\n", {B("\n")}, {1}},
    };
    for (const Caso& c : casos) {
        const QList<Linea> lineas = SeparaLineas(B(c.bytes));
        ASSERT_EQ(lineas.size(), c.lineas.size()) << c.bytes;
        for (int i = 0; i < lineas.size(); ++i) {
            EXPECT_EQ(lineas[i].bytes, c.lineas[i]) << c.bytes;
            EXPECT_EQ(lineas[i].numero, c.numeros[i]) << c.bytes;
        }
    }
}

TEST(FormatoIntercambio, TablasDeTiposCompletas)
{
    // The field counts every existing site writes and reads.
    const QList<QPair<int, int>> cuentas = {
        {1, 3},   {2, 3},   {3, 3},   {4, 4},   {5, 4},   {6, 3},   {7, 4},   {8, 5},   {9, 6},  {10, 39},
        {11, 48}, {12, 6},  {13, 4},  {14, 9},  {15, 22}, {16, 33}, {17, 11}, {18, 7},  {19, 7}, {20, 34},
        {21, 20}, {22, 32}, {23, 23}, {24, 15}, {25, 19}, {26, 14}, {27, 19}, {28, 10}, {29, 13}};
    for (const auto& [tipo, campos] : cuentas) {
        const Archivo archivo = tipo < 20 ? Archivo::Sitio : Archivo::Oficina;
        const TipoRegistro* t = BuscaTipo(archivo, tipo);
        ASSERT_NE(t, nullptr) << tipo;
        EXPECT_EQ(int(t->campos.size()), campos) << tipo;
        EXPECT_EQ(BuscaTipo(archivo == Archivo::Sitio ? Archivo::Oficina : Archivo::Sitio, tipo), nullptr);
        for (int n : t->llave)
            EXPECT_TRUE(n >= 1 && n <= campos) << tipo;
    }
    EXPECT_EQ(TiposRegistro(Archivo::Sitio).size(), 19u);
    EXPECT_EQ(TiposRegistro(Archivo::Oficina).size(), 10u);
    // Requisition lines and their returns carry the same fields.
    const auto* t25 = BuscaTipo(Archivo::Oficina, 25);
    const auto* t27 = BuscaTipo(Archivo::Oficina, 27);
    for (size_t i = 0; i < t25->campos.size(); ++i)
        EXPECT_EQ(t25->campos[i].columna, t27->campos[i].columna);
    EXPECT_EQ(BuscaTipo(Archivo::Sitio, 14)->campos[4].columna, QStringLiteral("ALM_Ubicacion"));
    EXPECT_EQ(BuscaTipo(Archivo::Sitio, 13)->leyendaExporta, QStringLiteral("Proceso: Exportando SubDirecciones"));
    EXPECT_EQ(BuscaTipo(Archivo::Sitio, 19)->leyendaImporta, BuscaTipo(Archivo::Sitio, 18)->leyendaImporta);
}

TEST(FormatoIntercambio, EscribeCadaClaseDeCampo)
{
    // Type 4: key raw, text, percentage raw, flag.
    const TipoRegistro& impuesto = *BuscaTipo(Archivo::Sitio, 4);
    EXPECT_EQ(EscribeRegistro(impuesto, {qlonglong(3), QStringLiteral("IVA, FRONTERA"),
                                         QVariant::fromValue(Decimal::parse(u"8.5000").value()), qlonglong(1)}),
              QStringLiteral("4,3,IVA^ FRONTERA,8.5,1"));
    EXPECT_EQ(EscribeRegistro(impuesto, {qlonglong(4), QString(), QVariant::fromValue(Decimal(16)), qlonglong(0)}),
              QStringLiteral("4,4,,16,0"));
    // Null in every kind is an empty field.
    EXPECT_EQ(EscribeRegistro(impuesto, {QVariant(), QVariant(), QVariant(), QVariant()}), QStringLiteral("4,,,,"));
    // Dates and date-times (type 15 fields 2 and 3).
    const TipoRegistro& orden = *BuscaTipo(Archivo::Sitio, 15);
    QVariantList valores(22);
    valores[0] = qlonglong(7);
    valores[1] = QDateTime(QDate(2024, 4, 1), QTime(0, 0));
    valores[2] = QDateTime(QDate(2024, 4, 1), QTime(13, 45, 7));
    const QString linea = EscribeRegistro(orden, valores).value();
    EXPECT_TRUE(linea.startsWith(QStringLiteral("15,7,20240401,20240401 13:45:07,"))) << linea.toStdString();
    EXPECT_EQ(linea.count(u','), 22);
    // A raw value with a comma cannot travel.
    int campo = -1;
    EXPECT_FALSE(EscribeRegistro(impuesto, {QStringLiteral("1,2"), QString(), QVariant(), qlonglong(1)}, &campo));
    EXPECT_EQ(campo, 0);
}

TEST(FormatoIntercambio, LeeRegistrosYNombraLoQueEstaMal)
{
    struct Caso {
        Archivo archivo;
        QByteArray linea;
        const char* error;
    };
    const Caso casos[] = {
        {Archivo::Sitio, B("1,5,PIEZA"), "el registro de tipo 1 tiene 2 campos y deben ser 3."},
        {Archivo::Sitio, B("1,5,PIEZA,1,9"), "el registro de tipo 1 tiene 4 campos y deben ser 3."},
        {Archivo::Sitio, B("1,5,PIEZA,si"), "el registro de tipo 1, campo 3 (UNI_Activo): \"si\" no es una bandera"},
        {Archivo::Sitio, B("15,1,20241301") + QByteArray(20, ','),
         "campo 2 (ORDC_FechaELAB): \"20241301\" no es una fecha"},
        {Archivo::Sitio, B("15,1,20241201,20241201 24:00:00") + QByteArray(19, ','), "campo 3 (ORDC_HoraELAB)"},
        {Archivo::Oficina, B("28,1,2024-01-01,1,5,S,1,0,,,1"), "campo 2 (CES_Fecha)"},
    };
    for (const Caso& c : casos) {
        const LecturaRegistro r = LeeRegistro(c.archivo, c.linea);
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.error)))
            << c.linea.constData() << " -> " << r.error.toStdString();
        EXPECT_FALSE(r.registro.has_value()) << c.linea.constData();
    }
    // Other types, and the other file's types, are skipped without an error.
    // A long first field that is no number (a fuzzed input once overflowed reading it as one).
    // (Octal escapes, so that the "e1" after the two 0xFF bytes is not read as more hex digits.)
    for (const char* otra : {"20,1,2,3", "0,1", "01,5,A,1", "X", " 1,5,A,1", "30,1", "1\377\377e1", "444333227999,1"}) {
        const LecturaRegistro r = LeeRegistro(Archivo::Sitio, B(otra));
        ASSERT_TRUE(r.registro.has_value()) << otra;
        EXPECT_EQ(r.registro->tipo, nullptr) << otra;
        EXPECT_TRUE(r.error.isEmpty());
    }
    EXPECT_EQ(LeeRegistro(Archivo::Oficina, B("1,5,PIEZA,1")).registro->tipo, nullptr);

    // Bytes as an existing site wrote them: Windows-1252 accents, "^", "¬" + LF, empty = Null.
    const LecturaRegistro r = LeeRegistro(Archivo::Oficina, B("28,1,20240105,1,9,S,1,0,SALI\xd3 ^ \xac\nOTRA,,1"));
    ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    const QVariantList& v = r.registro->valores;
    EXPECT_EQ(v[1].toDate(), QDate(2024, 1, 5));
    EXPECT_EQ(v[7].toString(), QStringLiteral("SALIÓ , ") + QChar(13) + QStringLiteral("\nOTRA"));
    EXPECT_TRUE(v[8].isNull());
    EXPECT_EQ(v[3].toString(), QStringLiteral("9"));
}

TEST(FormatoIntercambio, ConvierteCadaCampoAlTipoDeSuColumna)
{
    // Type 4 (TII_Clave r, TII_Descripcion t, TII_Porcentaje r, TII_Activo f) into columns of
    // every kind: a whole number stays whole, an exact one a Decimal, an empty text field is ''.
    const Destinos destinos{{4, {Destino::Entero, Destino::Texto, Destino::Numero, Destino::Entero}}};
    const LecturaRegistro r = LeeRegistro(Archivo::Sitio, B("4,7,,16.50,1"), &destinos);
    ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    const QVariantList& v = r.registro->valores;
    EXPECT_EQ(v[0].metaType().id(), QMetaType::LongLong);
    EXPECT_EQ(v[0].toLongLong(), 7);
    EXPECT_EQ(v[1].metaType().id(), QMetaType::QString);
    EXPECT_TRUE(v[1].toString().isEmpty());
    ASSERT_EQ(v[2].metaType(), QMetaType::fromType<Decimal>());
    EXPECT_EQ(v[2].value<Decimal>().toString(), QStringLiteral("16.5"));
    EXPECT_EQ(v[3].toLongLong(), 1);
    const LecturaRegistro entero = LeeRegistro(Archivo::Sitio, B("4,7,IVA,16,1"), &destinos);
    EXPECT_EQ(entero.registro->valores[2].toLongLong(), 16);

    // What cannot be its column's kind is named, with the text as the file has it.
    struct Caso {
        Destinos destinos;
        QByteArray linea;
        const char* error;
    };
    const Caso casos[] = {
        {destinos, B("4,7A,IVA,16,1"), "campo 1 (TII_Clave): \"7A\" no es un número entero válido."},
        {destinos, B("4,1\x85,IVA,16,1"), "campo 1 (TII_Clave): \"1\u2026\" no es un número entero válido."},
        {destinos, B("4,7,IVA,16..5,1"), "campo 3 (TII_Porcentaje): \"16..5\" no es un número válido."},
        {{{4, {Destino::Fecha, Destino::Texto, Destino::Numero, Destino::Entero}}},
         B("4,7,IVA,16,1"),
         "campo 1 (TII_Clave): \"7\" no es una fecha válida."},
        {{{4, {Destino::Entero, Destino::Entero, Destino::Numero, Destino::Entero}}},
         B("4,7,I^VA,16,1"),
         "campo 2 (TII_Descripcion): \"I,VA\" no es un número entero válido."},
    };
    for (const Caso& c : casos) {
        const LecturaRegistro malo = LeeRegistro(Archivo::Sitio, c.linea, &c.destinos);
        EXPECT_FALSE(malo.registro.has_value()) << c.linea.constData();
        EXPECT_TRUE(malo.error.endsWith(QString::fromUtf8(c.error))) << malo.error.toStdString();
    }
}
