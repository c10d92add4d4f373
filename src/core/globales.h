// GLOBALES: the program-wide routines every window calls. The module is large, so its
// declarations are kept by topic, one header each (globales_<topic>.h, with its
// globales_<topic>.cpp), all gathered here; callers may include this header or one topic's.
//
// To add a topic: write globales_<topic>.h declaring inside namespace talvero::GLOBALES, and
// add its #include below with a one-line note of what it covers.
#pragma once

// ---- Data access ------------------------------------------------------------------------------
// The database error handler, run-time errors and the hook that ends the session.
#include "core/servicios/globales_errores.h"
// Running commands and procedures, the shared recordset, relations during a save, and the
// one-value lookups of the company connection (company name, backup folders, warehouse
// signatures, alternate budget item of a destination).
#include "core/servicios/globales_comandos.h"

// ---- Documents ------------------------------------------------------------------------------
// The activity log and the remembered values of capture fields.
#include "core/documento/globales_bitacora.h"
// Folio reservation per workstation.
#include "core/documento/globales_folios.h"
// Segmented product codes.
#include "core/servicios/globales_codigos.h"

// ---- Texts, numbers and dates -------------------------------------------------------------------
// Typed amounts, zero padding and amounts in words.
#include "core/servicios/globales_numeros.h"
// Date texts of report headings and month lengths.
#include "core/servicios/globales_fechas.h"
// Key filters of the capture fields.
#include "core/servicios/globales_teclado.h"

// ---- Printing and files ---------------------------------------------------------------------
// The print-mask formatter and print helpers.
#include "core/servicios/globales_impresion.h"
// Archive folders and file names, UTF-8 invoice files.
#include "core/servicios/globales_archivos.h"
