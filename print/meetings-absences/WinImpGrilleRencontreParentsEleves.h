#pragma once
// The family's meeting sheet (print numbers 8020401 in grid mode, 8020402
// in list mode): its options as the print's settings hold them, the choice
// of the parents to write to (each once, the plan of a parent who gets no
// mail appended to the other's when their children differ), and the report
// lines of each parent's planning; the mails of an e-mail run and their
// pages are given to the report as the lines are laid out.

#include <cstdint>
#include <string>
#include <vector>

#include "print/framework/LignesImpression.h"
#include "print/meetings-absences/DessinGrilleRencontre.h"

namespace zem {

class TQRVCLReport;

// A report line. Genre: 0 blank, 1 sheet header, 2 planning body, 3 legend.
struct TLignePlanningParents {
  std::uint8_t Genre = 0;
  std::string NomResponsable;  // up to 255 characters
  std::uint32_t Responsable = 0, Eleve = 0;
  std::int32_t Page = 1;
  bool AvecPlanningJoint = false, EstPlanningJoint = false;
  std::int32_t NombrePagesListe = 0, LignesEntete = 0;
};

using TLignesPlanningParents = TLignesImpression<TLignePlanningParents>;

namespace WinImpGrilleRencontreParentsEleves {

inline constexpr std::int32_t NumeroImpressionGrille = 8020401, NumeroImpressionListe = 8020402;
inline constexpr std::uint8_t Ligne_Vide = 0, Ligne_Entete = 1, Ligne_Corps = 2, Ligne_Legende = 3;
inline constexpr std::size_t CapaciteIntroduction = 255;

// The options both modes share, from byte 1004 of their settings.
struct TOptions {
  bool Grille = true;
  bool AdresseDesParents = true;
  bool EnveloppeAFenetre = true;
  bool Desiderata = true;
  bool TexteIntroduction = true;
  std::string Introduction;
  bool OccuperEspace = true;
  std::int32_t HeuresParPage = 5;
  bool PrenomProf = true;
  std::uint8_t ChoixEnvoi = 0;
  bool AvecPlanningsVides = true;
  bool DesiderataImprimes() const { return Grille && Desiderata; }
};
TOptions OptionsParDefaut();
// The options' bytes (1004 to 1272 of the record) and back; hours per page
// outside 1..24 give 5.
std::vector<std::uint8_t> OctetsOptions(const TOptions& options);
TOptions OptionsDesOctets(const std::vector<std::uint8_t>& octets, const TOptions& defauts);

// What a run's pages hold.
struct TMiseEnPage {
  int Lignes = 0;               // L
  int LignesIntroduction = 0;   // t
  bool Portrait = true;
  // The address placed for a window envelope: printed, asked, in portrait.
  bool Fenetre(const TOptions& o) const { return o.AdresseDesParents && o.EnveloppeAFenetre && Portrait; }
};
// The header zone of a sheet's first page for a parent of c children.
int LignesEntete(const TOptions& o, const TMiseEnPage& mp, int enfants);
// Where the body lies on a planning's first page (from 1): below the header
// zone; with two grids a sheet, or in a list, no higher than the middle.
int PositionCorpsPremierePage(const TOptions& o, const TMiseEnPage& mp, int lignesEntete, bool deuxParFeuille);
// A page holds the header, the body's first line and the legend.
bool PageSuffisante(const TOptions& o, const TMiseEnPage& mp, int lignesEntete);
// The list's pages: what the first page holds from its body line to its
// end, then each next page from its fourth line.
DessinGrilleRencontre::TDecoupageListe DecoupageListe(const TOptions& o, const TMiseEnPage& mp, int lignesEntete);
// Two grids a sheet: more than two pages in portrait, grid mode, when the
// page holds half a grid and its legend.
bool DeuxGrillesParFeuille(const TOptions& o, const TMiseEnPage& mp, int pages, int lignesEntete);
// The number of sheets of a planning and the label of one of its pages
// ("n/N" of the student's sheets, an appended planning after the first).
int NombreFeuilles(const TOptions& o, const TMiseEnPage& mp, int pages, int lignesEntete);
std::pair<int, int> NumeroDePage(const TOptions& o, const TMiseEnPage& mp, const TLignePlanningParents& l, int pages);

// The guardians in a session: the children concerned (a meeting in the
// session, or a class taking part in it), by record number; whether two
// parents see the same children; a parent's placed meetings (by start then
// record, or by record).
std::vector<std::uint32_t> ElevesConcernes(std::uint32_t responsable, std::uint32_t session);
bool MemesElevesConcernes(std::uint32_t responsable1, std::uint32_t responsable2, std::uint32_t session);
std::vector<std::uint32_t> RencontresPlacees(std::uint32_t responsable, std::uint32_t session, bool parPlace);
// The pages of a parent's planning in the mode.
int NombrePages(const TOptions& o, const TMiseEnPage& mp, std::uint32_t responsable, std::uint32_t session,
                int lignesEntete);

// A parent's mail: its subject, address, recipient's name and the report's
// pages of the parent's sheets.
struct TMailPlanning {
  std::string Sujet, Adresse, Nom;
  std::vector<std::uint32_t> Pages;
};

enum class TResultat { Rien, Fait, PageTropCourte };
// The sheets of the students' parents in that order; with a report, its
// sending mode decides which parents are laid out, and in the e-mail pass
// each parent's mail is noted with its pages (once they are pictures, the
// report attaches them).
TResultat Remplir(TLignesPlanningParents& lignes, const std::vector<std::uint32_t>& eleves, const TOptions& o,
                  const TMiseEnPage& mp, std::uint32_t session, const TQRVCLReport* report,
                  std::vector<TMailPlanning>* mails = nullptr);
// Whether one of those students' parents written to has an address (the
// mail button acts), and whether one to reach has none (the dialog says
// the others are printed).
bool MailPossible(const std::vector<std::uint32_t>& eleves, std::uint32_t session);
bool ResponsableSansEMail(const std::vector<std::uint32_t>& eleves, std::uint32_t session);

// The subject of a parent's mail.
std::string SujetMail(std::uint32_t session);

void Initialiser();

}  // namespace WinImpGrilleRencontreParentsEleves
}  // namespace zem
