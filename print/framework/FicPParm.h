#pragma once
// The small routines every print window of timetables and plannings uses:
// a length typed with one decimal read in tenths, the blanks of a mask edit
// read as zeros, the lists of the places' start or end times, a drop-down
// item chosen by its text.

#include <cstdint>
#include <string>
#include <string_view>

class QComboBox;

namespace zem::FicPParm {

// The number of the text in tenths: "2" 20, "0,5" 5, "3." 30, "" 0; only
// the first digit after the separator ("," else ".") counts: "1,25" 12,
// "1,2,3" 12.
std::int32_t TexteEnDixiemes(std::string_view Texte);
std::string BlancsEnZeros(std::string Texte);
// Appends one item a place of the day: its start time (Debut) or its end
// time, as the current base prints them. The list is not cleared.
void RemplirHoraires(QComboBox& Liste, bool Debut);
// Selects the first item of that text, else the item of the default index.
void ChoisirElement(QComboBox& Liste, const std::string& Texte, std::int16_t IndiceParDefaut);

}  // namespace zem::FicPParm
