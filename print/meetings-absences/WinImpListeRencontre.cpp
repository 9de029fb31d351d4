/*
 * Builds the printed rows of the meeting lists from the shared meetings store of WinAffRencontre.
 * The two filling functions for teachers and students start that store anew, add meetings, sort
 * it, then have TListes print it, in that order for every list, because Liste reads only what the
 * store holds at that moment. RemplirListe skips those steps and prints the store as it finds it.
 * Page breaks are decided row by row in Controle, from the number of rows already added.
 */
#include "print/meetings-absences/WinImpListeRencontre.h"

#include "features/meetings/WinAffRencontre.h"
#include "framework/Traduction.h"
#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/resources/WinDuree.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinProfesseur.h"

namespace zem {
namespace WinImpListeRencontre {

namespace {

using Traduction::Traduire;
using LignesImpression::Coupe;
namespace ARe = WinAffRencontre;

// The keys come in two spellings, FicImpListeRencontre and FicImpListerencontre. The calls below
// use each key exactly as it is spelt here, so a key changed here must be changed there too.
const Traduction::TTexte Textes[] = {
    {"FicImpListeRencontreImpressionListe", "Impression de la liste des rencontres"},
    {"FicImpListeRencontreListe", "Liste des rencontres"},
    {"FicImpListeRencontreOption", "Option"},
    {"FicImpListeRencontreUnProfesseurParPage", "Un professeur par page"},
    {"FicImpListeRencontreUnEleveParPage", "Un élève par page"},
    {"FicImpListeRencontreRencontreDe", "Rencontres de"},
    {"FicImpListeRencontreEtDe", "et de"},
    {"FicImpListeRencontreSuite", "(suite)"},
    {"FicImpListeRencontreLegendePriorite",
     "de 1 (les deux parties souhaitent la rencontre) à 8 (aucune ne la souhaite)"},
    {"FicImpListerencontreNonPlace", "Non placée"},
    {"FicImpListerencontreEt", "et"},
    {"FicImpListerencontreHeure", "Heure"},
    {"FicImpListerencontreResponsables", "Responsables"},
    {"FicImpListerencontreSalle", "Salle"},
    {"FicImpDesiderataParentsElevesMatiere", "Matière"},
    {"FicAffListeRencontrePriorite", "Prio."},
    {"WinConstDuree", "Durée"},
    {"WinConstProfesseur", "Professeur"},
    {"WinConstEleve", "Elève"},
    {"WinConstNom", "Nom"},
    {"WinConstAbreviationMinute", "mn"},
};

// Leaves every field but the kind at its default, so title, heading and legend rows keep state 3
// and no wishes.
TLigneImpListeRencontre Ligne(const char* genre) {
  TLigneImpListeRencontre l;
  l.Genre = genre;
  return l;
}

}  // namespace

// A number of 0 means no such person. With (0, 12) the text is the name of 12 alone, without the
// joining word, and with (0, 0) it is empty.
std::string TexteResponsables(std::uint32_t responsable1, std::uint32_t responsable2) {
  if (responsable1 == 0) return responsable2 == 0 ? std::string() : WinResponsable::CiviliteEtNomResponsable(responsable2);
  std::string t = WinResponsable::CiviliteEtNomResponsable(responsable1);
  if (responsable2 != 0) {
    t += ' ';
    t += Traduire("FicImpListerencontreEt");
    t += ' ';
    t += WinResponsable::CiviliteEtNomResponsable(responsable2);
  }
  return t;
}

// Turns a row of the store into text, each cell cut to the print's capacity so that no field
// outgrows its column in the report.
TLigneImpListeRencontre LigneDeRencontre(const TLigneRencontre& r, std::size_t capacite) {
  TLigneImpListeRencontre l = Ligne("Liste");
  // An unplaced meeting has no start, so its place must be tested before it is turned into an
  // hour.
  l.Heure = Coupe(r.Place == WinRencontre::PasDePlace ? Traduire("FicImpListerencontreNonPlace")
                                                      : WinDuree::HeureEnTexte(static_cast<std::uint32_t>(r.Place)),
                  capacite);
  l.Duree = Coupe(std::to_string(r.Duree) + " " + Traduire("WinConstAbreviationMinute"), capacite);
  l.Professeur = Coupe(WinProfesseur::LibelleProfesseur(r.Professeur, 7), capacite);
  l.Eleve = Coupe(r.NomEleve, capacite);
  // The parents' cell has its own limit, whatever capacity the caller gives.
  l.Responsables = Coupe(TexteResponsables(r.Responsable1, r.Responsable2), CapaciteResponsables);
  l.Matiere = Coupe(ARe::LibelleMatiereRencontre(r.Matiere), capacite);
  l.Salle = Coupe(r.NomSalle, capacite);
  l.VoeuProfesseur = r.VoeuProfesseur;
  l.VoeuParents = r.VoeuEleve;
  // Replaces the default of 3, the value by which the rows that are not meetings are known.
  l.Etat = r.Etat;
  l.Priorite = r.ClassePriorite;
  return l;
}

std::string TitreProfesseur(std::uint32_t professeur) {
  return Traduire("FicImpListeRencontreRencontreDe") + " " + WinProfesseur::LibelleProfesseur(professeur, 9);
}

// Sides 1 and 2 expect that parent to exist. RemplirEleves asks for them only when both parents
// are recorded, and passes 3 otherwise.
std::string TitreEleve(std::uint32_t eleve, int cote) {
  const std::uint32_t r1 = WinResponsable::NumeroResponsable1DeLEleve(eleve),
                      r2 = WinResponsable::NumeroResponsable2DeLEleve(eleve);
  std::string t = Traduire("FicImpListeRencontreRencontreDe") + " ";
  // The one parent to name, or 0 when both are to be named. With side 3, parents 0 and 8 give 8,
  // while parents 5 and 8 give 0 and so lead to the joined form.
  const std::uint32_t seul = cote == 1 ? r1 : cote == 2 ? r2 : r1 == 0 ? r2 : r2 == 0 ? r1 : 0;
  // Without the second test, a student with no parent recorded would go to the branch that joins
  // two names.
  if (seul != 0 || (r1 == 0 && r2 == 0)) {
    t += WinResponsable::NomCompletResponsable(seul);
  } else {
    t += WinResponsable::NomCompletResponsable(r1) + " " + Traduire("FicImpListeRencontreEtDe") + " " +
         WinResponsable::NomCompletResponsable(r2);
  }
  return t + "   -   " + Traduire("WinConstEleve") + " : " + WinEleve::NomPrenomEleve(eleve);
}

// Called before each meeting row: does nothing while the row fits, else moves to a new page and
// repeats the headings there, so that the row always follows them.
void TListes::Controle(const std::string& titre) {
  const int parPage = lignes_.LignesParPage();
  // Without a page length there are no pages to break, and the remainder below would divide by
  // zero.
  if (parPage <= 0) return;
  const auto L = static_cast<std::uint32_t>(parPage);
  const std::uint32_t p = lignes_.Nombre() % L;
  if (p != 0 && p + 3 < L) return;
  // When p is 0 the page before is exactly full, and there is nothing to complete.
  if (p != 0) lignes_.CompleterPage();
  if (!titre.empty()) {
    TLigneImpListeRencontre t = Ligne("Titre");
    // The cut is made after the suffix is added, so the capacity covers both.
    t.Heure = LignesImpression::Coupe(titre + " " + Traduire("FicImpListeRencontreSuite"), CapaciteParentsProfesseur);
    lignes_.Ajouter(std::move(t));
    lignes_.Ajouter();
  }
  lignes_.Ajouter(Ligne("T1"));
  lignes_.Ajouter(Ligne("T2"));
}

// The headings are written even when the store is empty, so such a list still prints a page with
// its headings and its legend.
void TListes::Liste(const std::string& titre) {
  if (!titre.empty()) {
    TLigneImpListeRencontre t = Ligne("Titre");
    t.Heure = Coupe(titre, CapaciteParentsProfesseur);
    lignes_.Ajouter(std::move(t));
    lignes_.Ajouter();
  }
  lignes_.Ajouter(Ligne("T1"));
  lignes_.Ajouter(Ligne("T2"));
  for (std::size_t k = 0; k < ARe::NombreLignesRencontres(); ++k) {
    // Must come before the row is added, since it counts the lines already there.
    Controle(titre);
    lignes_.Ajouter(LigneDeRencontre(ARe::LigneRencontre(k), capacite_));
  }
  // The blank and the legend use two of the three lines that Controle kept free, so they stay on
  // the page of the last meeting.
  lignes_.Ajouter();
  TLigneImpListeRencontre legende = Ligne("Legende");
  legende.Heure = Traduire("FicImpListeRencontreLegendePriorite");
  lignes_.Ajouter(std::move(legende));
  // Fills the page so that the next list, if there is one, starts at the top of its own.
  lignes_.CompleterPage();
}

void RemplirProfesseurs(TLignesImpListeRencontre& lignes, const std::vector<std::uint32_t>& professeurs,
                        bool unElementParPage, const std::string& colonneTri) {
  TListes listes(lignes, CapaciteParentsProfesseur);
  // A teacher alone gets his title even when one list for all was asked.
  if (unElementParPage || professeurs.size() == 1) {
    for (const std::uint32_t p : professeurs) {
      ARe::CreerListeRencontres();
      ARe::AjouterRencontresDuProfesseur(p, false);
      ARe::TrierListeRencontres(colonneTri);
      listes.Liste(TitreProfesseur(p));
    }
    return;
  }
  // All the meetings go into the store before the single sort, which mixes the teachers' rows
  // according to the column. An empty choice also comes here and prints an empty list, unless one
  // per page was asked.
  ARe::CreerListeRencontres();
  for (const std::uint32_t p : professeurs) ARe::AjouterRencontresDuProfesseur(p, false);
  ARe::TrierListeRencontres(colonneTri);
  listes.Liste(std::string());
}

// Lists with a title are printed at once, in the order of the choice. The students left over are
// gathered and printed last, in one list without a title.
void RemplirEleves(TLignesImpListeRencontre& lignes, const std::vector<std::uint32_t>& eleves,
                   bool unElementParPage, const std::string& colonneTri) {
  TListes listes(lignes, CapaciteParentsProfesseur);
  const auto liste = [&](std::uint32_t eleve, int cote, bool avecTitre) {
    ARe::CreerListeRencontres();
    ARe::AjouterRencontresDeLEleve(eleve, cote, false, false);
    ARe::TrierListeRencontres(colonneTri);
    listes.Liste(avecTitre ? TitreEleve(eleve, cote) : std::string());
  };
  std::vector<std::uint32_t> ensemble;
  for (const std::uint32_t e : eleves) {
    // Both parents must be recorded as well; otherwise one of the two lists would have nobody to
    // name.
    const bool separees = WinResponsablesEleve::RencontresSepareesEleve(e) &&
                          WinResponsable::NumeroResponsable1DeLEleve(e) != 0 &&
                          WinResponsable::NumeroResponsable2DeLEleve(e) != 0;
    // Parents who meet apart each get the list of their own meetings.
    if (separees) {
      liste(e, 1, true);
      liste(e, 2, true);
    } else if (unElementParPage || eleves.size() == 1) {
      liste(e, 3, true);
    } else {
      ensemble.push_back(e);
    }
  }
  // Avoids a page of bare headings when every student already had his own list.
  if (ensemble.empty()) return;
  ARe::CreerListeRencontres();
  for (const std::uint32_t e : ensemble) ARe::AjouterRencontresDeLEleve(e, 3, false, false);
  ARe::TrierListeRencontres(colonneTri);
  listes.Liste(std::string());
}

// Keeps the order in which the session's students are given.
std::vector<std::uint32_t> ElevesDeLaListe() {
  std::vector<std::uint32_t> eleves;
  for (const ARe::TEleveSession& e :
       ARe::ElevesDeLaSession(WinSessionRencontre::SessionRencontreCourante(), ARe::ClasseRencontreCourante()))
    eleves.push_back(e.Eleve);
  return eleves;
}

// Neither rebuilds nor sorts the store, so it must run before anything else refills it,
// RemplirProfesseurs and RemplirEleves included.
void RemplirListe(TLignesImpListeRencontre& lignes) {
  TListes listes(lignes, CapaciteListe);
  listes.Liste(std::string());
}

void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace WinImpListeRencontre
}  // namespace zem
