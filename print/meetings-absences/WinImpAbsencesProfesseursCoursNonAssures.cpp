/*
 * Builds the printed rows of the courses not held by teacher, or their totals by absence reason,
 * from what WinAssure has computed. RemplirParProfesseur takes the display's rows in order,
 * filters them by level and turns them into cells through Ligne; RemplirParMotif starts from the
 * reason totals instead and counts the courses of each reason itself. Both give their rows to
 * BlocsImpression through callbacks and share LigneEntete, whose argument picks the headings of
 * one print or the other. OrdreComplet changes the display's level and restores it, so the
 * screen's state is touched during a fill by teacher.
 */
#include "print/meetings-absences/WinImpAbsencesProfesseursCoursNonAssures.h"

#include <vector>

#include "features/absences/WinAssure.h"
#include "framework/Traduction.h"
#include "model/relations/WinMotifAbsence.h"
#include "model/resources/WinProfesseur.h"
#include "print/meetings-absences/BlocsImpression.h"

namespace zem {
namespace WinImpAbsencesProfesseursCoursNonAssures {

namespace {

using Traduction::Traduire;
namespace X = WinAssure;
using LignesImpression::Coupe;

constexpr std::size_t Capacite = 60;
constexpr std::uint32_t Argent = 0xC0C0C0;

const Traduction::TTexte Textes[] = {
    {"FicImpAbsencesProfesseursCoursNonAssuresTitreFenetre", "Impression des cours non assurés par professeur"},
    {"FicImpAbsencesProfesseursCoursNonAssuresTitrePageCumulParMotif", "Cours non assurés : cumul par motif"},
    {"FicImpAbsencesProfesseursCoursNonAssuresTitrePageCumulParProf", "Cours non assurés : cumul par professeur"},
    {"FicImpAbsencesProfesseursCoursNonAssuresTitrePageCumulParServ", "Cours non assurés : cumul par service"},
    {"FicImpAbsencesProfesseursCoursNonAssuresTitrePageDetail", "Cours non assurés : détail"},
    {"FicImpAbsencesProfesseursCoursNonAssuresLabelModeImp", "Imprimer"},
    {"FicImpAbsencesProfesseursCoursNonAssuresListeProf", "par professeur"},
    {"FicImpAbsencesProfesseursCoursNonAssuresListeMotif", "par motif d'absence"},
    {"FicImpAbsencesProfesseursCoursNonAssuresUnProfParPage", "Un professeur par page"},
};

// RangMatiere 0 marks a teacher total and RangCours 0 a service total. At level 0 only the teacher
// totals pass, at level 1 a row of ranks (1, 0) joins them, and a row of ranks (1, 4) needs level
// 2.
bool Inclus(const TServiceAbsentProfesseur& l, std::int32_t niveau) {
  if (l.RangMatiere == 0) return true;
  if (l.RangCours == 0) return niveau >= 1;
  return niveau >= 2;
}

// Teacher and both durations are set before the first return because all three kinds of row show
// them. Nombre is left empty here: only the print by reason fills it.
TLigneImpCoursNonAssuresProfesseur Ligne(const TServiceAbsentProfesseur& l, const TOptions& o) {
  TLigneImpCoursNonAssuresProfesseur r;
  r.Professeur = Coupe(WinProfesseur::LibelleProfesseur(l.Professeur, 3), Capacite);
  r.Duree = Coupe(X::TexteDureeProfesseur(l), Capacite);
  r.DureePonderee = Coupe(X::TexteDureePondereeProfesseur(l), Capacite);
  if (l.RangMatiere == 0) {
    r.GenreLigne = Ligne_TotalProfesseur;
    r.Styles.fill(Gras);
    r.Fonds.fill(o.CouleurTotalProfesseur);
    return r;
  }
  r.Matiere = Coupe(X::TexteMatiereProfesseur(l), Capacite);
  r.Classes = Coupe(X::TexteClassesProfesseur(l), Capacite);
  if (l.RangCours == 0) {
    r.GenreLigne = Ligne_TotalService;
    r.Styles.fill(Gras);
    r.CouleursTexte[0] = Gris;
    // Slot 0 is skipped so that the teacher's name, repeated in grey, stays on white beside the
    // coloured band.
    for (std::size_t s = 1; s < r.Fonds.size(); ++s) r.Fonds[s] = o.CouleurTotalService;
    return r;
  }
  r.GenreLigne = Ligne_Cours;
  // Teacher, subject and classes repeat what the service total says, hence the grey; unlike in the
  // print by class, they are kept on every course row and not only under a page heading.
  r.CouleursTexte[0] = r.CouleursTexte[1] = r.CouleursTexte[2] = Gris;
  r.AvecCouleurMotif = o.Couleur;
  r.Date = Coupe(X::TexteDateProfesseur(l), Capacite);
  r.Motif = Coupe(X::TexteMotifProfesseur(l), Capacite);
  if (l.Motif != 0) r.CouleurMotif = WinMotifAbsence::CouleurMotifAbsence(l.Motif);
  r.Statut = Coupe(X::TexteStatutMotifProfesseur(l), 2);
  r.Remplacement = Coupe(X::TexteEtatProfesseur(l), Capacite);
  r.CoEnseignement = l.CoEnseignement;
  return r;
}

// The display's rows in its order, every row shown for the walk.
std::vector<std::size_t> OrdreComplet() {
  const std::int32_t niveau = X::NiveauProfesseurs();
  X::ChangerNiveau(true, 2);
  std::vector<std::size_t> ordre = X::Ordre(true);
  // The order is already copied into ordre, so the level can be put back before the rows are read.
  X::ChangerNiveau(true, niveau);
  return ordre;
}

}  // namespace

// The print by reason has no teacher, subject, classes, replacement or date, so those headings
// stay empty and the count takes their place.
TLigneImpCoursNonAssuresProfesseur LigneEntete(bool parProfesseur) {
  TLigneImpCoursNonAssuresProfesseur r;
  r.GenreLigne = Ligne_Entete;
  r.Duree = Coupe(Traduire("FicAssurstrDuree"), Capacite);
  r.DureePonderee = Coupe(Traduire("FicAssurTitreColD_Pond"), Capacite);
  r.Motif = Coupe(Traduire("FicAssurTitreColMotif"), Capacite);
  r.Statut = Coupe(Traduire("FicAssurTitreColStatut"), 2);
  if (parProfesseur) {
    r.Professeur = Coupe(Traduire("FicAssurProfesseur"), Capacite);
    r.Matiere = Coupe(Traduire("FicAssurTitreColMatiere"), Capacite);
    r.Classes = Coupe(Traduire("FicAssurTitreColClasse"), Capacite);
    r.Remplacement = Coupe(Traduire("FicAssurTitreColRemplacant"), Capacite);
    r.Date = Coupe(Traduire("FicAssurTitreColDate"), Capacite);
  } else {
    r.Nombre = Coupe(Traduire("FicAssurTitreColD_Ens"), 9);
  }
  r.Styles.fill(Gras);
  r.Fonds.fill(Argent);
  return r;
}

void RemplirParProfesseur(TLignesImpCoursNonAssuresProfesseurs& lignes, const TOptions& options) {
  const auto& rangees = X::LignesProfesseurs();
  std::vector<const TServiceAbsentProfesseur*> inclus;
  for (std::size_t i : OrdreComplet())
    if (Inclus(rangees[i], options.Niveau)) inclus.push_back(&rangees[i]);
  // The key is the teacher's number and not the printed name, so two teachers with the same label
  // remain separate blocks.
  BlocsImpression::Remplir<TLigneImpCoursNonAssuresProfesseur>(
      lignes, inclus.size(), [&](std::size_t k) { return std::to_string(inclus[k]->Professeur); },
      [&](std::size_t k, bool) { return Ligne(*inclus[k], options); },
      [] { return LigneEntete(true); }, options.UnProfParPage);
}

// The level and the page-per-teacher option have no effect here; of the options only Couleur is
// read.
void RemplirParMotif(TLignesImpCoursNonAssuresProfesseurs& lignes, const TOptions& options) {
  const auto& totaux = X::TotauxMotifs();
  // The courses not ensured of each reason: the display's course rows.
  const auto nombre = [](std::uint32_t motif) {
    std::uint32_t n = 0;
    // Total rows have RangCours 0 and are passed over, so hours already summed there add nothing
    // to the count. Rows of RangCours 0, 1 and 2, the last two with the reason sought, give 2. The
    // whole list is read again for each reason printed.
    for (const TServiceAbsentProfesseur& l : X::LignesProfesseurs())
      if (l.RangCours != 0 && l.Motif == motif) ++n;
    return n;
  };
  // Each row's index is its key, which makes every reason a block of its own, and the last
  // argument turns off the page break between blocks.
  BlocsImpression::Remplir<TLigneImpCoursNonAssuresProfesseur>(
      lignes, totaux.size(), [](std::size_t k) { return std::to_string(k); },
      [&](std::size_t k, bool) {
        const TTotalMotifAbsence& t = totaux[k];
        TLigneImpCoursNonAssuresProfesseur r;
        r.GenreLigne = Ligne_Cours;
        r.Duree = Coupe(X::TexteDureeMotif(t), Capacite);
        r.DureePonderee = Coupe(X::TexteDureePondereeMotif(t), Capacite);
        r.Nombre = Coupe(std::to_string(nombre(t.Motif)), 9);
        r.AvecCouleurMotif = options.Couleur;
        // A total whose reason is not in the reasons' unit still prints its hours and its count,
        // with an empty label and status and a white colour.
        if (WinMotifAbsence::Unite().Existe(t.Motif)) {
          r.Motif = Coupe(WinMotifAbsence::LibelleMotifAbsence(t.Motif), Capacite);
          r.CouleurMotif = WinMotifAbsence::CouleurMotifAbsence(t.Motif);
          // The comparison is with the exact French label: every other status takes the FicassurP
          // text.
          r.Statut = Coupe(Traduire(WinMotifAbsence::LibelleStatutMotifAbsence(t.Motif) == "Administratif"
                                        ? "FicassurA"
                                        : "FicassurP"),
                           2);
        }
        return r;
      },
      [] { return LigneEntete(false); }, false);
}

void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace WinImpAbsencesProfesseursCoursNonAssures
}  // namespace zem
