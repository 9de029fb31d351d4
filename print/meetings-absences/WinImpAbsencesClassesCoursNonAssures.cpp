/*
 * Builds the printed rows of the courses not held by class from the rows WinAssure has computed
 * for its display. Remplir walks those rows in the display's order, keeps the ones the level
 * option lets through, and hands BlocsImpression callbacks that name a row's class, build the row
 * through Ligne or build the heading through LigneEntete. On the way it changes the display's
 * level for a moment and puts it back, so it works on state shared with the screen.
 */
#include "print/meetings-absences/WinImpAbsencesClassesCoursNonAssures.h"

#include <vector>

#include "features/absences/WinAssure.h"
#include "print/meetings-absences/BlocsImpression.h"
#include "framework/Traduction.h"
#include "model/relations/WinMotifAbsence.h"

namespace zem {
namespace WinImpAbsencesClassesCoursNonAssures {

namespace {

using Traduction::Traduire;
namespace X = WinAssure;
using LignesImpression::Coupe;

constexpr std::size_t Capacite = 60;
constexpr std::uint32_t Argent = 0xC0C0C0;

// The column headings are not among these texts: LigneEntete looks them up under FicAssur keys,
// which have to be registered elsewhere.
const Traduction::TTexte Textes[] = {
    {"FicImpAbsencesClassesCoursNonAssuresTitreFenetre", "Impression des cours non assurés par classe"},
    {"FicImpAbsencesClassesCoursNonAssuresTitrePageCumulParClasse", "Cours non assurés : cumul par classe"},
    {"FicImpAbsencesClassesCoursNonAssuresTitrePageCumulParMatiere", "Cours non assurés : cumul par matière"},
    {"FicImpAbsencesClassesCoursNonAssuresTitrePageDetail", "Cours non assurés : détail"},
    {"FicImpAbsencesClassesCoursNonAssuresUneClasseParPage", "Une classe par page"},
    {"FicImpAbsencesClassesCoursNonAssuresAvecCoursRemplaces", "Avec les cours remplacés"},
    {"FicImpAbsencesClassesCoursNonAssuresAvecCoursPermanence", "Avec les cours en permanence"},
    {"FicImpAbsencesClassesCoursNonAssuresAvecMotifs", "Avec les motifs"},
    {"FicImpAbsencesClassesCoursNonAssuresAvecNomsProfs", "Avec les noms des professeurs"},
};

// The two ranks tell the kind of a row: RangMatiere 0 is a class total, RangCours 0 with a subject
// is a subject total, the rest are courses. Level 1 thus keeps a row of ranks (2, 0) and drops one
// of ranks (2, 3), while class totals pass at every level.
bool Inclus(const TServiceAbsentClasse& l, std::int32_t niveau) {
  if (l.RangMatiere == 0) return true;
  if (l.RangCours == 0) return niveau >= 1;
  return niveau >= 2;
}

// Each kind of total returns as soon as its own cells are set, so the fields of the later kinds
// stay empty in it. Class and duration come before the first return because totals need them too.
TLigneImpCoursNonAssuresClasse Ligne(const TServiceAbsentClasse& l, const TOptions& o,
                                     bool enTetePage) {
  TLigneImpCoursNonAssuresClasse r;
  r.Classe = Coupe(X::TexteClasse(l), Capacite);
  r.Duree = Coupe(X::TexteDureeClasse(l), Capacite);
  if (l.RangMatiere == 0) {
    r.GenreLigne = Ligne_TotalClasse;
    r.Styles.fill(Gras);
    r.Fonds.fill(o.CouleurTotalClasse);
    return r;
  }
  r.Matiere = Coupe(X::TexteMatiereClasse(l), Capacite);
  if (l.RangCours == 0) {
    r.GenreLigne = Ligne_TotalMatiere;
    r.Styles.fill(Gras);
    r.CouleursTexte[0] = Gris;
    // Starts at slot 1: the class, repeated in grey in slot 0, keeps its white ground outside the
    // coloured band.
    for (std::size_t s = 1; s < r.Fonds.size(); ++s) r.Fonds[s] = o.CouleurTotalMatiere;
    return r;
  }
  r.GenreLigne = Ligne_Cours;
  // Right under a page's heading the reader sees which class and subject
  // the course belongs to, in grey; elsewhere the total rows say it.
  if (enTetePage) {
    r.CouleursTexte[0] = r.CouleursTexte[1] = Gris;
  } else {
    r.Classe.clear();
    r.Matiere.clear();
  }
  // A row without a teacher never takes the reason's colour, and only such a row can carry the
  // co-teaching mark set below.
  r.AvecCouleurMotif = o.Couleur && l.Professeur != 0;
  r.Professeur = Coupe(X::TexteProfesseurClasse(l), Capacite);
  r.CoEnseignement = l.CoEnseignement && l.Professeur == 0;
  r.Salle = Coupe(X::TexteSalleClasse(l), Capacite);
  r.Date = Coupe(X::TexteDateClasse(l), Capacite);
  r.Motif = Coupe(X::TexteMotifClasse(l), Capacite);
  // With no reason the colour stays the white a new row starts with.
  if (l.Motif != 0) r.CouleurMotif = WinMotifAbsence::CouleurMotifAbsence(l.Motif);
  r.Statut = Coupe(X::TexteStatutMotifClasse(l), 2);
  r.Remplacement = Coupe(X::TexteEtatClasse(l), Capacite);
  // Printed in italic as the display shows it: a co-teacher's row whose
  // course row carries the duration.
  if (X::EstProfesseurSansDuree(l)) r.Styles.fill(Italique);
  return r;
}

}  // namespace

// The status heading is cut to 2, as the status cells are; the other headings share the capacity
// of the text cells.
TLigneImpCoursNonAssuresClasse LigneEntete() {
  TLigneImpCoursNonAssuresClasse r;
  r.GenreLigne = Ligne_Entete;
  r.Classe = Coupe(Traduire("FicAssurStrClasse"), Capacite);
  r.Matiere = Coupe(Traduire("FicAssurTitreColMatiere"), Capacite);
  r.Professeur = Coupe(Traduire("FicAssurTitreColProf"), Capacite);
  r.Remplacement = Coupe(Traduire("FicAssurRemplacant"), Capacite);
  r.Salle = Coupe(Traduire("FicAssurTitreColSalle"), Capacite);
  r.Duree = Coupe(Traduire("FicAssurTitreColDuree"), Capacite);
  r.Date = Coupe(Traduire("FicAssurTitreColDate"), Capacite);
  r.Motif = Coupe(Traduire("FicAssurTitreColMotif"), Capacite);
  r.Statut = Coupe(Traduire("FicAssurTitreColStatut"), 2);
  r.Styles.fill(Gras);
  r.Fonds.fill(Argent);
  return r;
}

void Remplir(TLignesImpCoursNonAssuresClasses& lignes, const TOptions& options) {
  const auto& rangees = X::LignesClasses();
  // The display's order puts the rows it hides last: every row shown for
  // the walk, then the display's level again.
  const std::int32_t niveau = X::NiveauClasses();
  X::ChangerNiveau(false, 2);
  const std::vector<std::size_t> ordre = X::Ordre(false);
  X::ChangerNiveau(false, niveau);
  // These addresses point into rangees, so the display's rows must not be recomputed while the
  // callbacks below use them.
  std::vector<const TServiceAbsentClasse*> inclus;
  for (std::size_t i : ordre)
    if (Inclus(rangees[i], options.Niveau)) inclus.push_back(&rangees[i]);
  // The class text is the block key, and the flag passed to the row callback becomes enTetePage in
  // Ligne.
  BlocsImpression::Remplir<TLigneImpCoursNonAssuresClasse>(
      lignes, inclus.size(), [&](std::size_t k) { return X::TexteClasse(*inclus[k]); },
      [&](std::size_t k, bool sousEntete) { return Ligne(*inclus[k], options, sousEntete); },
      &LigneEntete, options.UneClasseParPage);
}

void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace WinImpAbsencesClassesCoursNonAssures
}  // namespace zem
