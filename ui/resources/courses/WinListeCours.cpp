/*
 * Builds the texts of a list of courses and holds the rules of its behaviour: cell hints, reasons
 * for a failed placement, export details, header counts, permission to edit or delete, sort
 * columns. Functions whose names end in CoursCourant read the current record of the course table
 * and give an empty result when there is none; the others work from their arguments alone. The
 * export functions form a chain: the anomaly bits give a kind of detail, and that kind gives the
 * title and the lines. Wording is looked up by key in a table that Initialiser registers.
 */
#include "ui/resources/courses/WinListeCours.h"

#include <array>

#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinDuree.h"
#include "ui/courses/WinAffCoursCellules.h"
#include "ui/lists/WinAffMatiere.h"

namespace zem::WinListeCours {
namespace {

using Traduction::Traduire;

// The keys are repeated as plain strings in the tables below and in the functions, so a renamed
// key must be changed in each place, accents included.
const Traduction::TTexte Textes[] = {
    {"FicListeCoursSelection", "Sélection de cours"},
    {"FicListeCoursDomaineCloture", "Toutes les semaines du cours sont dans des périodes clôturées"},
    {"FicListeCoursSommeDesPlagesLibres",
     "La somme des plages libres des ressources est inférieure à la durée du cours"},
    {"FicListeCoursAucunePlageLibre", "Aucune plage libre commune aux ressources du cours"},
    {"FicListeCoursTropCoursMemeMatiere", "Trop de cours de la même matière dans la semaine"},
    {"FicListeCoursTropCoursMemeMatiereParRapport",
     "Trop de cours de la même matière par rapport aux jours disponibles"},
    {"FicListeCoursPlageAvecInterclasse", "Aucune plage libre ne respecte l'interclasse"},
    {"FicListeCoursPasDePlaceAvecPlagesLibres",
     "Les plages libres ne permettent pas de placer le cours"},
    {"FicListeCoursPlageAvecDP", "Aucune plage libre ne laisse la demi-pension possible"},
    {"FicListeCoursCeCoursNePeutEtrePlace", "Ce cours ne peut pas être placé"},
    {"FicListeCoursHintStatusPasExportTamrel", "Cours non exporté vers le logiciel de notes"},
    {"FicListeCoursHintStatusExportTamrelZEM", "Cours exporté avec l'emploi du temps"},
    {"FicListeCoursHintStatusExportTamrelNotation", "Cours exporté pour la notation"},
    {"FicListeCoursCoursNonExporteTAMREL", "Ce cours ne sera pas exporté :"},
    {"FicListeCoursCoursSeulementService", "Ce cours ne sera exporté que par les services :"},
    {"FicListeCoursCoursNonPlacePasZEM", "il n'est pas placé"},
    {"FicListeCoursIlNeContientAucunEleve", "il ne contient aucun élève"},
    {"FicListeCoursIlNeContientAucunProfesseur", "il ne contient aucun professeur"},
    {"FicListeCoursPluiseursProfEtPasDeModeRepartition",
     "il a plusieurs professeurs et pas de mode de répartition"},
    {"FicListeCoursRessourcesPasAffectées", "ses ressources ne sont pas toutes affectées"},
    {"FicListeCoursRessourcesNonPrecisees", "ses ressources ne sont pas précisées"},
    {"FicListeCoursDetaildesCours", "Détail des cours exportés"},
};

// The failure reasons 1 to 9 and their texts.
constexpr std::array<const char*, 9> ClesEchec = {
    "FicListeCoursDomaineCloture",       "FicListeCoursSommeDesPlagesLibres",
    "FicListeCoursAucunePlageLibre",     "FicListeCoursTropCoursMemeMatiere",
    "FicListeCoursTropCoursMemeMatiereParRapport", "FicListeCoursPlageAvecInterclasse",
    "FicListeCoursPasDePlaceAvecPlagesLibres",     "FicListeCoursPlageAvecDP",
    "FicListeCoursCeCoursNePeutEtrePlace"};

// The blocking anomalies in the order the message lists them.
struct TLigneAnomalie {
  // The mask tested against the anomaly bits of a course.
  std::uint16_t Bit;
  const char* Cle;
};
// The order is that of reading, not of the bits, so sorting the entries by value would reorder the
// message.
constexpr std::array<TLigneAnomalie, 6> LignesAnomalies = {{
    {0x20, "FicListeCoursCoursNonPlacePasZEM"},
    {0x40, "FicListeCoursIlNeContientAucunEleve"},
    {0x100, "FicListeCoursIlNeContientAucunProfesseur"},
    {0x1, "FicListeCoursPluiseursProfEtPasDeModeRepartition"},
    {0x4, "FicListeCoursRessourcesPasAffectées"},
    {0x8, "FicListeCoursRessourcesNonPrecisees"},
}};

// Returns a copy, so later moves of the table do not affect it; without a table or a current
// course it is a zeroed record.
TCours CoursCourant() {
  TCours k{};
  auto& u = WinCours::Unite();
  if (u.Handle() && u.NumeroCourant() != 0) u.CopierArticle(u.NumeroCourant(), &k);
  return k;
}

}  // namespace

// Chooses the text by the name of the column; a column not listed here has no hint. The guard is
// there because building a text may move the course table, which the list still needs in place.
std::string TexteHintCoursCourant(std::string_view colonne, const TypeDomaineHebdomadaire& semaines) {
  auto& u = WinCours::Unite();
  if (!u.Handle() || u.NumeroCourant() == 0) return {};
  TGardePosition garde(u);
  // Required by the function for classes, which fills it; the value is not used here.
  std::uint8_t genres = 0;
  if (colonne == "ColCoursProf") return WinAffMatiere::TexteProfesseursCours(", ", semaines);
  if (colonne == "ColCoursMatiere") return WinAffMatiere::TexteMatiereCours();
  if (colonne == "ColCoursClasse") return WinAffMatiere::TexteClassesCours(genres, ", ", semaines);
  if (colonne == "ColCoursGroupeAGenerer") return WinAffMatiere::TexteGroupeAGenererCours(semaines);
  if (colonne == "ColCoursSalle") return WinAffCoursCellules::TexteSallesCours(semaines);
  if (colonne == "ColCoursDiscipline") {
    const TCours k = CoursCourant();
    // Zero means that the course has no discipline, hence an empty hint.
    return k.Discipline != 0 ? WinDiscipline::NomEtLibelleDiscipline(k.Discipline, " ") : std::string();
  }
  if (colonne == "ColCoursAlt") return WinAffMatiere::TexteAlternanceCours(0, false, semaines);
  if (colonne == "ColLibelleCours") return WinAffMatiere::TexteLibelleCours();
  if (colonne == "ColDateDerniereModifCours") return WinAffMatiere::TexteDateModificationCours();
  if (colonne == "ColCoursSite") return WinAffMatiere::TexteSiteCours(semaines);
  if (colonne == "ColCoursStatusExportTamrel") {
    const TCours k = CoursCourant();
    // For status 2 the anomalies are not computed, as the text for that status is chosen before
    // they are looked at.
    return TexteHintStatutExport(k.StatutExportTamrel,
                                 k.StatutExportTamrel == 2 ? 0 : WinCours::AnomaliesCoursCourant());
  }
  return {};
}

// Status 2 has its own text whatever the anomalies. Otherwise a blocking anomaly gives an empty
// hint, and what remains depends on whether the status is 1.
std::string TexteHintStatutExport(std::uint8_t statut, std::uint16_t anomalies) {
  if (statut == 2) return Traduire("FicListeCoursHintStatusPasExportTamrel");
  if (anomalies & AnomaliesBloquantes) return {};
  return Traduire(statut == 1 ? "FicListeCoursHintStatusExportTamrelZEM"
                              : "FicListeCoursHintStatusExportTamrelNotation");
}

// A hint is shown only when the text does not fit its cell. Four pixels are taken off the column,
// and a child course is indented by 10 in the five columns named here. In a column of 100, a text
// of 90 fits (96 against 90), but not for a child course (96 against 100).
bool HintVisible(std::string_view colonne, bool coursFils, int largeurColonne, int largeurTexte) {
  const bool colonneNom = colonne == "ColCoursProf" || colonne == "ColCoursMatiere" ||
                          colonne == "ColCoursClasse" || colonne == "ColCoursEffectif" ||
                          colonne == "ColCoursSalle";
  const int retrait = coursFils && colonneNom ? 10 : 0;
  return largeurTexte > 0 && largeurColonne - 4 < retrait + largeurTexte;
}

// Reasons run from 1 to 9 and index the table from 0, so reason 1 reads entry 0; 0 and values
// above 9 give an empty text.
std::string TexteRaisonEchec(std::uint8_t raison) {
  if (raison < 1 || raison > ClesEchec.size()) return {};
  std::string texte = Traduire(ClesEchec[raison - 1u]);
  // The last reason alone comes with a leading space, which callers joining it to other text must
  // allow for.
  return raison == 9 ? " " + texte : texte;
}

// Both conditions count: a reason left on a course that is not in failure is not explained.
bool AvecExplicationEchec(std::uint8_t etat, std::uint8_t raison) {
  return etat == WinCours::EnEchec && raison != 0;
}

std::string TexteFantomeCoursCourant(const TypeDomaineHebdomadaire& semaines) {
  auto& u = WinCours::Unite();
  if (!u.Handle() || u.NumeroCourant() == 0) return {};
  TGardePosition garde(u);
  std::uint8_t genres = 0;
  // Subject, teachers and classes in that order; the separators stay even when one of the parts is
  // empty.
  return WinAffMatiere::TexteMatiereCours() + " -- " +
         WinAffMatiere::TexteProfesseursCours(", ", semaines) + " -- " +
         WinAffMatiere::TexteClassesCours(genres, ", ", semaines);
}

std::string TexteFantomeSansColonne() { return Traduire("FicListeCoursSelection"); }

// The order of the tests sets the priority: a blocking anomaly hides the rest, and the
// services-only kind applies only when no detail bit is set. A course with both the services-only
// bit and a detail bit therefore gives Detail.
TDetailExport GenreDetailExport(std::uint16_t anomalies) {
  if (anomalies & AnomaliesBloquantes) return TDetailExport::Anomalies;
  if ((anomalies & AnomalieSeulementService) && !(anomalies & AnomaliesDetail))
    return TDetailExport::SeulementService;
  if (anomalies & AnomaliesDetail) return TDetailExport::Detail;
  return TDetailExport::Aucun;
}

std::string TitreDetailExport(TDetailExport genre) {
  switch (genre) {
    case TDetailExport::Anomalies:
      return Traduire("FicListeCoursCoursNonExporteTAMREL");
    case TDetailExport::SeulementService:
      return Traduire("FicListeCoursCoursSeulementService");
    case TDetailExport::Detail:
      return Traduire("FicListeCoursDetaildesCours");
    case TDetailExport::Aucun:
      break;
  }
  return {};
}

// Only the Anomalies kind reads the bits. With 0x41 it gives two lines, the missing pupils (0x40)
// before the several teachers (0x1), following the table. SeulementService has one fixed line, and
// the other kinds return an empty list.
std::vector<std::string> LignesDetailExport(TDetailExport genre, std::uint16_t anomalies) {
  std::vector<std::string> lignes;
  if (genre == TDetailExport::Anomalies) {
    for (const TLigneAnomalie& l : LignesAnomalies)
      if (anomalies & l.Bit) lignes.push_back(Traduire(l.Cle));
  } else if (genre == TDetailExport::SeulementService) {
    lignes.push_back(Traduire("FicListeCoursCoursNonPlacePasZEM"));
  }
  return lignes;
}

// An open pop-up blocks editing in each column; consultation mode blocks it except in
// ColCoursRepartition.
bool EditionPermise(std::string_view colonne, bool consultation, bool popupAffiche) {
  if (popupAffiche) return false;
  return !consultation || colonne == "ColCoursRepartition";
}

// Unlike editing, deletion has no exception in consultation mode, and it also needs the weeks to
// be open.
bool SuppressionPermise(bool popupAffiche, bool consultation, bool semainesOuvertes) {
  return !popupAffiche && !consultation && semainesOuvertes;
}

// These are the columns in which LigneSuivante looks for the next row to fill in.
bool ColonneACompleter(std::string_view colonne) {
  return colonne == "ColCoursSite" || colonne == "ColCoursDiscipline" || colonne == "ColLibelleCours";
}

// Rows count from 1, and nombre + 1 means that no row follows. From row 2 of 5, with only row 4 to
// complete, the result is 4; with none it is 6. Rows before the starting one are not searched
// again, and other columns give nombre + 1 at once, without calling aCompleter.
int LigneSuivante(std::string_view colonne, int ligne, int nombre,
                  const std::function<bool(int ligne)>& aCompleter) {
  if (!ColonneACompleter(colonne)) return nombre + 1;
  for (int r = ligne + 1; r <= nombre; ++r)
    if (aCompleter(r)) return r;
  return nombre + 1;
}

void ColonnesDeTri(std::uint8_t premier, std::uint8_t second,
                   const std::function<bool(std::uint8_t indice)>& affichee, std::uint8_t& tri1,
                   std::uint8_t& tri2) {
  // Zero means that no column is stored. A first column that is missing or not shown falls back to
  // the teachers. With nothing stored the keys are teachers then classes; with classes alone,
  // shown, they are classes then teachers.
  tri1 = premier != 0 && affichee(premier) ? premier : IndiceColProf;
  if (second != 0 && second != premier && affichee(second))
    tri2 = second;
  else
    // Decided on the first column kept, so that the two keys never repeat
    // the teachers when the stored first one is not shown.
    tri2 = tri1 == IndiceColProf ? IndiceColClasse : IndiceColProf;
}

// Durations are shown when there is a single period or when the displayed period is above 1: with
// four periods, period 1 gives false and period 2 true. A multiple zoom grid also needs a display
// size of at least 7.
bool EnteteDetaillee(std::uint32_t nombrePeriodes, std::uint32_t periodeAffichee,
                     bool grilleZoomMultiple, int tailleAffichage) {
  return (nombrePeriodes == 1 || periodeAffichee > 1) && (!grilleZoomMultiple || tailleAffichage > 6);
}

std::string TexteDuree(std::int64_t places) {
  // A negative count would turn into a huge duration in the unsigned conversion below, so it is
  // brought to zero first.
  if (places < 0) places = 0;
  // The conversion takes two units for each place, so 5 places are passed as 10.
  return WinDuree::DureeEnTexte(static_cast<std::uint32_t>(places) * 2u, false);
}

// With 2 courses selected and 10 extracted out of 40, the header reads 2 and 10 / 40. The detailed
// form adds the selection's duration after a slash, and the extracted and total durations in
// brackets.
TEntete EnteteListeCours(const TCompteurs& c, bool detaillee) {
  TEntete e;
  e.Selection = std::to_string(c.Selectionnes);
  e.Extraction = std::to_string(c.Extraits) + " / " + std::to_string(c.Total);
  if (detaillee) {
    e.Selection += " / " + TexteDuree(c.DureeSelection);
    e.Extraction += "  (" + TexteDuree(c.DureeExtraite) + " / " + TexteDuree(c.DureeTotale) + ")";
  }
  return e;
}

void Initialiser() { Traduction::AjouterTextes(Textes); }
void Finaliser() {}

}  // namespace zem::WinListeCours
