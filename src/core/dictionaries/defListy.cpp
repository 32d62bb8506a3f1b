/*
 * Storage for the code lists declared in defListy.h; each starts empty until loaded.
 */
#include "core/dictionaries/defListy.h"

kalvar::CodeList ListaKrajow;
kalvar::CodeList ListaKrajowZagr;
kalvar::CodeList ListaKrajowUE;
kalvar::CodeList ListaUrzedow;
kalvar::CodeList ListaDzialowSpec;
kalvar::CodeList ListaWalut;
TListaOPP ListaOrgOPP;
