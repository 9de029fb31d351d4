#pragma once
// What the services displays show of a service row (WinServi): the texts of
// its values and totals, its style and colours, the opening and closing of
// the rows under it, and the settings of the services lists. Every routine
// takes a row of the current row table, in the current mode
// (WinServi::ModeClasses).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "exchange/text/WinExpor.h"

namespace zem::WinAffService {

// What column "10" of the teachers' services shows: 0 the gap, 1 the
// weighting.
inline int ChoixPonderation = 0;
// The forecast needs are shown.
inline bool AvecBesoinsTRMD = false;

// ---- Texts of a row (empty when the row does not show the value)
std::string TexteDiscipline(std::uint32_t ligne);
std::string TexteRessource(std::uint32_t ligne);
std::string TexteRessourcesDuService(std::uint32_t ligne);
std::string TexteDureeEnseignee(std::uint32_t ligne);
std::string TexteEcartOuPonderation(std::uint32_t ligne);
std::string TexteHeuresSupp(std::uint32_t ligne);
std::string TexteHSANegatives(std::uint32_t ligne);
std::string TexteMatiere(std::uint32_t ligne);
std::string TextePartie(std::uint32_t ligne);
std::string TexteAHE(std::uint32_t ligne);
std::string TexteAlternance(std::uint32_t ligne);
std::string TexteModalite(std::uint32_t ligne);
std::string TexteApport(std::uint32_t ligne);
std::string TexteCoursAvec(std::uint32_t ligne);
std::string TexteDureePonderee(std::uint32_t ligne);
std::string TexteNonAssure(std::uint32_t ligne);
std::string TexteBesoinsReels(std::uint32_t ligne);
std::string TexteBesoinsTRMD(std::uint32_t ligne);

// ---- Totals
std::string TexteTotalApports();
std::string TexteTotalDureesEnseignees();
std::string TexteTotalEcarts();
std::string TexteTotalDureesPonderees();
std::string TexteTotalAHE();
std::string TexteTotalHeuresSupp();
std::string TexteTotalHSANegatives();
std::string TexteTotalNonAssure();
std::string TexteTotalBesoinsReels();
std::string TexteTotalBesoinsTRMD();

// A duration of the rows (thousandths of a place) as the program shows
// durations.
std::string TexteDuree(std::int32_t milliemes);

// ---- Look of a row
struct TStyle {
  bool Gras = false;
  bool Italique = false;
};
TStyle StyleLigne(std::uint32_t ligne);
// The colours, for a cell of a column of level 1 to 4: the selection's
// (Selection), white or black, or a colour of the list's skin set (0 to 5).
inline constexpr int CouleurSelection = -1, CouleurBlanche = -2, CouleurNoire = -3;
int CouleurFondLigne(std::uint32_t ligne, bool selectionnee, int niveauColonne);
int CouleurTexteLigne(std::uint32_t ligne, bool selectionnee, int niveauColonne);
inline constexpr int CouleurFondTotaux = 5, CouleurFondTotauxVides = 0;
// The course of the row is taught together while its modality does not
// admit it (its modality drawn in red).
bool CoEnseignementNonAdmis(std::uint32_t ligne);
bool EstCoEnseignement(std::uint32_t ligne);
// The row's alternation is the default one or none (drawn in red).
bool AlternanceParDefaut(std::uint32_t ligne);
// The row's course is a child of a personalised course.
bool CoursFilsPersonnalise(std::uint32_t ligne);

// ---- Opening and closing
// Opens or closes the rows under the row; false on a course row (nothing
// done). The display order follows.
bool BasculerDeploiementLigne(std::uint32_t ligne);

// The forecast needs can be shown: the forecast structure has disciplines
// other than the default one (structures of planned classes when the
// forecast works by them, else links of disciplines with the structures),
// some discipline is linked to a structure, and every simple or parent
// teaching course is extracted and in the displayed period. Asked again on every entry of the
// teachers' display, since an extraction changes it.
bool ExisteBesoinsTRMD();

// The forecast needs of the row's discipline, in minutes: what its
// structures of planned classes teach (weighted, times their number) when
// the forecast works by planned classes, else the weighted durations of its
// links with the forecast structures; plus the row's other activities.
std::int32_t BesoinsTRMDLigne(std::uint32_t ligne);

// ---- Settings of the services lists
// The dialog (installed by the screens): the title, the box's text and its
// state, which it changes; true when confirmed.
struct TServices {
  std::function<bool(const std::string& titre, const std::string& texte, bool& coche)>
      DemanderCase;
};
inline TServices Services;
// What the export of lists takes of the services displays: the services the
// display entered last shows while the services work group is current (0
// none, 1 the teachers', 2 the classes'), and the rows it shows, in their
// order, as the export reads them.
int ServicesAffichesPourExport();
std::vector<WinExpor::TLigneServiceExport> LignesServicesPourExport();
// The labels of the resources of the row's course, kind by kind.
std::vector<std::string> NomsCoursAvec(std::uint32_t ligne);

// The zero weightings kept or not; true when confirmed.
bool ParametrerListe();

void Initialiser();
void Finaliser();

}  // namespace zem::WinAffService
