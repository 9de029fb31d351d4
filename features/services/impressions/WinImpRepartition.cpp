/*
 * Turns the distribution displays into flat lists of text lines ready to print, one builder per
 * print. Both builders walk the display's lines in order and ask the list whether a page break is
 * due, in order to repeat a name or a heading at the top of the next page. Texts are cut to the
 * widths of the line types as they are stored, and the lists must know their lines per page
 * beforehand.
 */
#include "features/services/impressions/WinImpRepartition.h"

#include <algorithm>
#include <vector>

#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinMatiere.h"

namespace zem::WinImpRepartition {

namespace {

using Traduction::Traduire;
namespace D = WinAffRepartitionParDiscipline;
namespace R = WinAffRepartition;

const Traduction::TTexte TextesImpRepartition[] = {
    {"FicAffRepartitionParDisciplineTotalNonAffecte", "Total non affecté"},
    {"FicAffRepartitionPardisciplineTotaux", "Totaux"},
};

using LignesImpression::Coupe;

// An absent discipline, numbered 0, and one whose record cannot be copied both give an empty text.
std::string TexteDiscipline(std::uint32_t discipline) {
  TDiscipline d{};
  if (discipline == 0 || !WinDiscipline::Unite().CopierArticle(discipline, &d)) return {};
  std::string t = d.Nom.str();
  t += ' ';
  t += d.Libelle.str();
  return Coupe(t, 50);
}

void Temps(TLigneConsommation& l, const D::TLigneDiscipline& x) {
  l.Apport = Coupe(D::TexteApport(x), 10);
  l.HeuresDiscipline = Coupe(D::TexteHeuresDiscipline(x), 10);
  l.HorsDiscipline = Coupe(D::TexteHeuresHorsDiscipline(x), 10);
  l.Inutilise = Coupe(D::TexteInutilise(x), 10);
  l.HeuresSup = Coupe(D::TexteHeuresSup(x), 10);
  l.Ecart = Coupe(D::TexteEcart(x), 10);
}

std::string DureeGrille(std::int32_t minutes) {
  return TCustomTime::DureeEnChaine(minutes, false, false);
}

}  // namespace

// Ends with the unassigned total and the totals, which are added even when there is no discipline
// line. The totals come ready from d.Totaux and are not summed here.
bool ConstruireLignesParDiscipline(const D::TLignesDisciplines& d, TLignesConsommation& lignes) {
  if (lignes.LignesParPage() <= 0) return false;
  std::string discipline;
  std::uint32_t rang = 0;
  bool suite = false, premiere = true;
  for (const D::TLigneDiscipline& x : d.Lignes) {
    TLigneConsommation l;
    // A new rank opens a discipline. The flag is needed for the first line, whose rank may be 0
    // like the starting value of rang: ranks 0, 0, 1 give kinds 0, 1, 0.
    if (premiere || x.RangDiscipline != rang) {
      l.Genre = 0;
      l.Discipline = TexteDiscipline(x.Discipline);
      discipline = l.Discipline;
      rang = x.RangDiscipline;
    } else {
      l.Genre = 1;
      l.SansProfesseur = x.SansProfesseur;
      l.Enseignant = Coupe(D::TexteEnseignant(x, false), 50);
      // The line that begins a page carries its discipline's name.
      if (suite) l.Discipline = discipline;
    }
    premiere = false;
    Temps(l, x);
    lignes.Ajouter(std::move(l));
    // Asked after the line is added and kept for the next turn, where it tells whether that line
    // begins a page.
    suite = lignes.SautNecessaire(0);
  }
  const D::TTotaux& t = d.Totaux;
  TLigneConsommation nonAffecte;
  nonAffecte.Genre = 2;
  nonAffecte.Enseignant = Traduire("FicAffRepartitionParDisciplineTotalNonAffecte");
  nonAffecte.HorsDiscipline = Coupe(D::TexteDuree(t.NonAffectees), 10);
  lignes.Ajouter(std::move(nonAffecte));
  TLigneConsommation totaux;
  totaux.Genre = 3;
  totaux.Enseignant = Traduire("FicAffRepartitionPardisciplineTotaux");
  totaux.Apport = Coupe(D::TexteDuree(t.Apport), 10);
  totaux.HeuresDiscipline = Coupe(D::TexteDuree(t.Discipline), 10);
  totaux.HorsDiscipline = Coupe(D::TexteDuree(t.HorsDiscipline), 10);
  // Unused time and overtime are left blank when they are zero, while the other totals are written
  // in any case.
  totaux.Inutilise = t.Inutilisees > 0 ? Coupe(D::TexteDuree(t.Inutilisees), 10) : "";
  totaux.HeuresSup = t.HeuresSup > 0 ? Coupe(D::TexteDuree(t.HeuresSup), 10) : "";
  totaux.Ecart = Coupe(D::TexteEcart(t.Inutilisees, t.HeuresSup), 10);
  lignes.Ajouter(std::move(totaux));
  return true;
}

// The text follows the column the grid is sorted by. A discipline of 0 or a sort column not listed
// here gives an empty label, a case that the heading code handles apart.
std::string LibelleLigneCumul(const R::TLigne& x) {
  switch (R::ColonneTriRegroupement) {
    case R::ColonneVide: case R::ColCodeDiscipline: case R::ColServiceFacultatif:
      return x.Discipline ? WinDiscipline::Unite().Valeur(x.Discipline, &TDiscipline::Nom) : "";
    case R::ColLibelleMatiere: return WinMatiere::Unite().Valeur(x.Matiere, &TMatiere::Libelle);
    case R::ColNomClasse: return R::TexteClasses(x);
    case R::ColNomProfSouhaite: return R::TexteProfesseurRang(x.RangProfesseurSouhaite);
    case R::ColNomProfAffecte: return R::TexteProfesseurRang(x.RangProfesseurPropose);
    default: return {};
  }
}

bool ConstruireLignesParProfesseur(const R::TGrille& grille, TLignesRepartition& lignes) {
  if (lignes.LignesParPage() <= 0) return false;
  // The grid's order with every group unfolded: a folded group's children
  // stay under their head rather than after the last group.
  std::vector<const R::TLigne*> ordre;
  for (const R::TLigne& l : grille.Lignes()) ordre.push_back(&l);
  // Sorts by group key, then by parent service, then puts the parent ahead of its children, since
  // true is greater than false. Lines that tie on all three keep their order in the grid.
  std::stable_sort(ordre.begin(), ordre.end(), [](const R::TLigne* a, const R::TLigne* b) {
    if (a->CleTri != b->CleTri) return a->CleTri < b->CleTri;
    if (a->NumeroServicePere != b->NumeroServicePere)
      return a->NumeroServicePere < b->NumeroServicePere;
    return a->EstPere > b->EstPere;
  });
  std::string titre;
  // Adds a group heading and remembers its title. When a group goes on over a page, x is a service
  // line whose own totals would be wrong for the group, so the remembered title is used. The
  // continuation mark goes on the subtitle, or on the title when the subtitle is empty.
  const auto entete = [&](const R::TLigne& x, bool suite) {
    TLigneRepartition l;
    l.Genre = 0;
    l.SousTitre = Coupe(LibelleLigneCumul(x), 50);
    l.Titre = Coupe(R::TexteTotauxLigneCumul(x), 100);
    if (!suite) {
      titre = l.Titre;
    } else if (!l.SousTitre.empty()) {
      l.Titre = titre;
      l.SousTitre = LignesImpression::Suite(l.SousTitre, 50);
    } else {
      l.SousTitre.clear();
      l.Titre = LignesImpression::Suite(titre, 100);
    }
    lignes.Ajouter(std::move(l));
  };
  for (const R::TLigne* p : ordre) {
    const R::TLigne& x = *p;
    if (x.EstCumul()) {
      // No break is due yet, but one would be after one more line. A closing line takes that last
      // place, so the heading is not left alone at the foot of the page.
      if (!lignes.SautNecessaire(0) && lignes.SautNecessaire(1)) {
        TLigneRepartition fin;
        fin.Genre = 2;
        lignes.Ajouter(std::move(fin));
      }
      entete(x, false);
      continue;
    }
    // A page begins: the group's heading again, from the service line's own
    // label (its group's, since the group shares its sort value).
    if (lignes.SautNecessaire(0)) entete(x, true);
    TLigneRepartition l;
    l.Genre = 1;
    // The discipline is named on parent services alone; the lines of their children leave it
    // blank.
    l.Discipline = Coupe(x.EstPere && x.Discipline
                             ? WinDiscipline::Unite().Valeur(x.Discipline, &TDiscipline::Nom)
                             : std::string(),
                         15);
    l.SansProfDeLaDiscipline = x.SansProfDeLaDiscipline;
    l.Besoins = Coupe(DureeGrille(x.Duree), 10);
    // A service with no single subject, numbered 0, shows a plus sign instead of a name.
    l.Matieres = Coupe(x.Matiere ? WinMatiere::Unite().Valeur(x.Matiere, &TMatiere::Libelle) : "+", 30);
    l.Classes = Coupe(R::TexteClasses(x), 16);
    // The wished teacher is left out when the service state is 2, while the proposed teacher is
    // shown whatever the state.
    if (x.RangProfesseurSouhaite != 0 && x.EtatService != 2)
      l.ProfesseurSouhaite = Coupe(R::TexteProfesseurRang(x.RangProfesseurSouhaite), 50);
    if (x.RangProfesseurPropose != 0)
      l.ProfesseurPropose = Coupe(R::TexteProfesseurRang(x.RangProfesseurPropose), 50);
    l.Etat = x.EtatService;
    lignes.Ajouter(std::move(l));
  }
  // The list ends with a closing line even when the grid is empty, so a successful build holds at
  // least one line.
  TLigneRepartition fin;
  fin.Genre = 2;
  lignes.Ajouter(std::move(fin));
  return true;
}

void Initialiser() { Traduction::AjouterTextes(TextesImpRepartition); }

}  // namespace zem::WinImpRepartition
