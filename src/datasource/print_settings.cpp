/*
 * Any print mode other than 0 returns early and leaves the link's quantity, start, count and
 * automatic flag untouched.
 */
#include "datasource/print_settings.h"

namespace labrix::datasource {

void settlePrintSettings(DatabaseLink& link) {
    if (link.Druckart != 0) return;
    link.MengeDefinieren.clear();
    link.AbSatzDrucken.clear();
    link.AnzahlSaetze.clear();
    link.DatenAutomatisch = false;
}

}  // namespace labrix::datasource
