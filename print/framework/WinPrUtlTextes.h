#pragma once
// The contents of a course block fitted into its rectangle: one item a line
// with the font shrunk as far as allowed, else as flowing text, else only a
// reference mark, the contents then written in a numbered list of
// references after the timetable, with its own font size and page breaks.

#include <cstdint>
#include <string>
#include <vector>

namespace zem::WinPrUtl {

// Blocks keep room for their marked start or end time; the block being
// drawn has a top line (a period text or the actualised mark); the shortest
// block that holds text; a reference mark was drawn.
inline bool AvecHorairesBlocs = false, BlocAvecLigneEnTete = false, BlocAvecMarque = false;
inline std::int32_t TailleMinBloc = 0;
inline bool RenvoiDessine = false;

// The states back to their defaults, the texts of the list known.
void InitialiserTextes();
// A new timetable's references: numbered again from 1, no large group
// numbered yet.
void RecommencerRenvois();

// The current block keeps room for its start time, or its end time when
// the places run across.
bool BlocAvecHoraire();
// For a room's timetable, the text is among the current content's class
// names; otherwise among its room names.
bool EstDansNomsSalles(const std::string& Texte);
// The height the block's lines may take.
std::int32_t HauteurDisponible(std::int32_t y1, std::int32_t y2);
// The current and following contents of the block get a reference number:
// a number of their own, once for a group however large.
void AttribuerRenvoi();
// HauteurTexte shrunk for the main name (or text) and each other name of
// the current content; Tient false at the first that cannot fit.
void MesurerNoms(std::int32_t Largeur, bool& Tient);
// The same for a council of a council planning: its main name (or text),
// its chairperson where the record writes him as a plain line, its other
// names and last its date. Defined beside the council drawing routines
// (WinPrUt2.cpp), which know what a council's record writes.
void MesurerNomsConseil(std::int32_t Largeur, bool& Tient);
// The one-item-a-line layout measured: Tient, or ReduireEncore when the
// flowing layout asks for a smaller font; the vertical offset of the lines.
void MesurerTexteBloc(std::int32_t x1, std::int32_t x2, std::int32_t y1, std::int32_t y2,
                      bool& ReduireEncore, bool& Tient, std::int32_t& Decalage);
void MesurerTexteBlocCompact(std::int32_t x1, std::int32_t x2, std::int32_t y1, std::int32_t y2,
                             bool& ReduireEncore, std::int32_t& Decalage);
// The layouts written.
void EcrireTexteBloc(std::int32_t x1, std::int32_t x2, std::int32_t y1, std::int32_t y2,
                     std::int32_t& Ligne, std::int32_t Decalage);
void EcrireTexteBlocCompact(std::int32_t x1, std::int32_t x2, std::int32_t y1, std::int32_t y2,
                            std::int32_t& Ligne, std::int32_t Decalage);
// One centred line; the first of a content in bold.
void EcrireLigneBloc(std::string Texte, bool& Premiere, std::int32_t x1, std::int32_t x2,
                     std::int32_t y1, std::int32_t y2, std::int32_t& Ligne, std::int32_t Decalage);
// A flowing line: the subject in bold, a normal, an italic and a normal part.
void EcrirePartiesLigne(const std::string& Matiere, const std::string& Noms,
                        const std::string& Italique, const std::string& Reste, std::int32_t x1,
                        std::int32_t x2, std::int32_t y, std::int32_t& Ligne);
// A mark written in bold from the line at c down to y2 within x1..x2:
// centred when it fits, else on the bottom line; its font limited to the
// height left (half of it with Moitie).
void EcrireMarqueDansBloc(const std::string& Marque, std::int32_t x1, std::int32_t x2,
                          std::int32_t c, std::int32_t y2, bool Moitie);
// A reference mark written within the block.
void EcrireRenvoi(const std::string& Marque, std::int32_t x1, std::int32_t x2, std::int32_t y1,
                  std::int32_t y2, std::int32_t& Ligne, std::int32_t Decalage);
// The separator after a subject: a comma, or the first of "-", "_", "|",
// "/", "\", "&" the subject does not hold.
std::string SeparateurApresMatiere(const std::string& Matiere);
// The lines of the list of references, in the list's order.
std::vector<std::string> LignesListeRenvois();
// The font height at which every line of the list fits the grid's width
// (1 at least: a line wider still is cut when written).
std::int32_t HauteurListeRenvois();
// The list written from the grid's top, page after page.
void EcrireListeRenvois(std::int32_t Jour, std::int32_t& NumeroPage, bool DernierePage);

}  // namespace zem::WinPrUtl
