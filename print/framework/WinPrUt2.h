#pragma once
// What the class-council plannings draw on top of the page toolbox: the
// times of the current session's places, the page's information and footer
// lines, and the texts of a council block (its chairperson, its class, the
// participants by genre, the council's date), written in place or sent to
// the list of references. A council's content keeps its chairperson where
// the other prints keep the subject, and its council where they keep the
// weighting. No state of its own; nothing here writes the base.

#include <cstdint>
#include <string>

namespace zem::WinPrUt2 {

// The texts of its pages known.
void Initialiser();
// The start time (Fin false) or end time of a place of the current session;
// empty when the session gives none.
void HoraireSession(std::int32_t Place, bool Fin, std::string& Texte);
// The place axis labelled with the session's times: at each place's
// boundary (hour numbers with DecalageHorizontal across); with the hour
// numbers and lines alone (the flag has no effect); with the first and the
// last times alone.
void EcrireHorairesPlaces(bool Horizontal, std::int32_t Origine);
void EcrireHeures(bool Drapeau, bool Horizontal, std::int32_t Origine);
void EcrireBornesJournee(bool Horizontal, std::int32_t Origine);
// The page's information line and footer lines; the page number counted.
void EcrireEntetePageConseils(std::int32_t& NumeroPage);
// The civility label of the current chairperson and a blank, or empty.
void PrefixePresident(std::string& Texte);
// The measures of a block's councils: as flowing text, or one item a line
// (falling back to the flowing measure); ReduireEncore asks for a smaller
// font; the vertical offset of the lines.
void MesurerBlocsEnchaines(std::int32_t x1, std::int32_t x2, std::int32_t y1, bool& ReduireEncore,
                           std::int32_t& Decalage, std::int32_t y2);
void MesurerBlocsUnParLigne(std::int32_t x1, std::int32_t x2, std::int32_t y1, bool& ReduireEncore,
                            bool& UnParLigne, std::int32_t& Decalage, std::int32_t y2);
// The councils of the block written one item a line, or as flowing text
// with the mark of those sent to the references.
void EcrireBlocsUnParLigne(std::int32_t x1, std::int32_t x2, std::int32_t y1,
                           std::int32_t& Decalage, std::int32_t y2);
void EcrireBlocsEnchaines(std::int32_t x1, std::int32_t x2, std::int32_t y1,
                          std::int32_t& Decalage, std::int32_t y2);
// A mark under the lines written in a block.
void EcrireMarqueBas(const std::string& Texte, std::int32_t x1, std::int32_t Haut,
                     std::int32_t& Lignes, std::int32_t Decalage, std::int32_t y2,
                     std::int32_t x2);
// The current council and the following ones sent to the list of
// references, a large group with one number of its own.
void RenvoyerBlocsSuivants();

}  // namespace zem::WinPrUt2
