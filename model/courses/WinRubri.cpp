/*
 * Keeps a selection of courses as a sorted list of numbers plus a chain of nodes for the subjects
 * and resources they use. A node carries a use count, and the chain is grouped by category, with a
 * header node numbered 0 opening each group. Adding or removing a course updates list, nodes,
 * category counters, duration and week, and the occupation grids can then be recomputed.
 * ReinitialiserSelection has to run first on a selection, because it creates the headers and
 * counter values that ranks and category walks rely on. Much of the code reads the course the
 * WinCours unit stands on, so position matters.
 */
#include "model/courses/WinRubri.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "framework/Crochets.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDispo.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinParcoursRessource.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinRessource.h"
#include "store/WinBase.h"

namespace zem::WinRubri {

namespace {

namespace RCR = WinRelationCoursRessource;
constexpr TypeDomaineHebdomadaire AnneeComplete = TypeDomaineHebdomadaire::Intervalle(1, 52);
constexpr std::uint8_t SemaineAB = 2;
constexpr std::uint8_t CoursPere = 1, CoursFils = 2;
// The base option numbers that make a place in conflict for a teacher, a
// room, another resource.
constexpr int OptionProfesseur = 30, OptionSalle = 31, OptionAutre = 29;

std::unique_ptr<TSelectionCours> Courante;

// Describes the course the unit stands on at the time of the call, so callers move there with
// AllerA first.
TCours& Cours() { return *WinCours::Unite().Tampon(); }

std::int32_t UneHeure() { return WinPreference::InfosBaseCourante().PlacesParHeure; }

std::uint8_t Contexte() { return ContexteRecherche; }

// Decides whether CalculerNoeud counts conflicts place by place or only marks unavailabilities. A
// selection flagged CoursEnEchec asks for the count whatever the context.
bool ContexteDeConflits(const TSelectionCours& s) {
  const std::uint8_t c = Contexte();
  return c == 1 || c == 2 || c == 4 || s.CoursEnEchec;
}

// Takes no course number: the answer concerns the current course, so the unit must stand on the
// one being added or removed. With no service installed, the full duration is used.
std::int32_t DureeProRata() {
  return Services.DureeProRataCoursCourant ? Services.DureeProRataCoursCourant() : Cours().Duree;
}

// The Elements test comes first because a selection may not have its list initialised yet; such a
// list counts as empty.
bool DansLaSelection(std::uint32_t cours, const TSelectionCours& s) {
  std::uint32_t position = 0;
  return s.Cours.Elements && Traces::ChercherTrie(cours, s.Cours, position);
}

// The resource links of the current course meeting W, each apart.
void ParcourirLiens(const TypeDomaineHebdomadaire& w,
                    const std::function<void(std::uint8_t genre, std::uint32_t numero)>& action) {
  RCR::ParcourirRessourcesCoursCourant(
      [&](TInfosRessourceParcourue& infos) {
        action(OctetDe(infos.Genre), infos.Numero);
        return false;
      },
      nullptr, true, false, false, w);
}

// The node after which a node of the category goes: the last whose
// category is not above it (nil: at the head).
TNoeudSelection* PlaceDInsertion(TSelectionCours& s, std::uint8_t categorie) {
  // With categories 0, 1, 1, 2 in the chain, a new node of category 1 goes after the second 1.
  // Nodes of one category so keep their order of arrival, and the header, created first, stays in
  // front of them.
  TNoeudSelection* place = nullptr;
  for (TNoeudSelection* n = s.Noeuds.get(); n; n = n->Suivant.get())
    if (n->Categorie <= categorie) place = n;
  return place;
}

// Keeps three counters in step with the chain, so each link or unlink must be matched by one call.
// DebutCategorie holds the rank, from 1, of a category's header: with starts 1, 2, 3, a node added
// to category 1 gives 1, 2, 4. Only the later categories move.
void Compter(TSelectionCours& s, std::uint8_t categorie, std::int32_t pas) {
  s.NombreNoeuds += pas;
  if (categorie >= NombreCategories) return;
  s.NombreParCategorie[categorie] += pas;
  for (std::uint8_t k = categorie + 1; k < NombreCategories; ++k) s.DebutCategorie[k] += pas;
}

// ---- The computation of the nodes of a single course

using TComposantes = std::set<std::pair<std::uint8_t, std::uint32_t>>;

// Rebuilds the occupation of one resource node and merges it into the grids of the selection. The
// steps run in order: the occupation is filled before its cells are read, and the marks go into
// the diagnostic before the conflict step takes its cells apart and writes them back. An unknown
// genre or a resource that cannot be found leaves the node untouched.
void CalculerNoeud(TSelectionCours& s, TNoeudSelection& noeud, std::uint32_t cours, bool coursPere,
                   TComposantes& composantes) {
  const std::uint8_t genre = GenreDeCategorie(noeud.Categorie);
  const auto numero = static_cast<std::uint32_t>(noeud.Numero);
  TUniteTable* table = RCR::UniteDuGenre(genre);
  if (!table) return;
  TGardePosition gardeRessource(*table);
  if (!table->AllerA(numero)) return;
  // a. Its occupation, made or emptied.
  if (!noeud.Occupation.Allouee())
    WinDispo::CreerOccupation(noeud.Occupation);
  else
    WinDispo::ViderOccupation(noeud.Occupation);
  // b. The resource and those linked to it (those the parent course
  // concerns only, for a parent course), over the current weeks.
  const TypeDomaineHebdomadaire& semaines = WinDomaine::DomainesCourants[0];
  TZemAnnuelRessource annuel;
  WinParcoursRessource::TLiens liens;
  liens.Membres = true;
  liens.Englobant = genre != RCR::Salle;
  WinParcoursRessource::ParcourirRessourcesLieesDe(
      GenreDe(genre), numero,
      [&](TInfosRessourceParcourue& v) {
        const std::uint8_t g = OctetDe(v.Genre);
        // For an ordinary course, the resource and its linked ones all count. For a parent course,
        // a linked resource counts only if the course concerns it at some point in weeks 1 to 52.
        if (!coursPere || RCR::RessourceConcerneeParCours(g, v.Numero, cours, AnneeComplete, true,
                                                          false, true, true))
          annuel.AjouterRessource(g, v.Numero, false, semaines, 0, false);
        return false;
      },
      nullptr, liens);
  annuel.VersOccupation(noeud.Occupation, semaines);
  // c. Its unavailabilities marked in the diagnostic.
  TOccupation& diagnostic = s.Diagnostic;
  // The two grids may differ in size, so only the places they share are visited.
  const std::size_t places = std::min(diagnostic.Places(), noeud.Occupation.Places());
  for (std::vector<std::uint32_t>* moitie : {&diagnostic.A, &diagnostic.B}) {
    const std::vector<std::uint32_t>& siennes =
        moitie == &diagnostic.A ? noeud.Occupation.A : noeud.Occupation.B;
    for (std::size_t p = 0; p < places; ++p) {
      // The marks are added with OR, so what one node sets stays when the following nodes are
      // merged.
      if (siennes[p] & Cellule::Bit30) (*moitie)[p] |= Cellule::Bit28;
      if (siennes[p] & Cellule::Bit29) (*moitie)[p] |= Cellule::Bit27;
    }
  }
  // d. The conflicts of the places, when they are asked.
  if (ContexteDeConflits(s)) {
    // How many uses of the resource one place can hold: teachers and rooms may have several
    // occurrences, other genres count as one.
    const std::int32_t n = genre == RCR::Professeur || genre == RCR::Salle
                               ? RCR::NombreDOccurencesRessource(genre, numero)
                               : 1;
    const int option = genre == RCR::Professeur ? OptionProfesseur
                       : genre == RCR::Salle    ? OptionSalle
                                                : OptionAutre;
    const bool optionPosee = WinPreference::InfosBaseCourante().OptionsCalcul.Contient(option);
    for (int moitie = 0; moitie < 2; ++moitie) {
      std::vector<std::uint32_t>& diag = moitie == 0 ? diagnostic.A : diagnostic.B;
      const std::vector<std::uint32_t>& siennes =
          moitie == 0 ? noeud.Occupation.A : noeud.Occupation.B;
      std::vector<std::uint32_t>& selection =
          moitie == 0 ? s.OccupationSelection.A : s.OccupationSelection.B;
      for (std::size_t p = 0; p < places; ++p) {
        std::uint32_t drapeaux = 0, compte = 0;
        bool marque = false;
        WinDispo::DecomposerCelluleDiagnostic(diag[p], drapeaux, marque, compte);
        const std::uint32_t cellule = siennes[p];
        if (cellule & (Cellule::Bit29 | Cellule::Bit30)) {
          marque = true;
          // A cell with Bit30 adds to the selection grid in every case, one with Bit29 only when
          // the base option for this genre is set. The amount is the node's use count, so a
          // resource shared by three courses weighs 3.
          if (((optionPosee && (cellule & Cellule::Bit29)) || (cellule & Cellule::Bit30)) &&
              p < selection.size())
            selection[p] += static_cast<std::uint32_t>(noeud.Compte);
        }
        const auto v = static_cast<std::int64_t>(Cellule::Valeur(cellule));
        // With several occurrences, only the excess counts: for n = 3, a cell value of 2 and a
        // node count of 2, the place gains 2 + 2 - 3 = 1 conflict. With a single occurrence, an
        // occupied cell adds exactly 1, however high its value.
        if (n > 1 && v + noeud.Compte > n)
          compte += static_cast<std::uint32_t>(v + noeud.Compte - n);
        else if (n == 1 && v != 0)
          compte += 1;
        WinDispo::ComposerCelluleDiagnostic(drapeaux, marque, compte, diag[p]);
      }
    }
  }
  // e. The single group and its components.
  if (s.GroupeSeul) {
    if (genre == RCR::Groupe) {
      WinParcoursRessource::TLiens membres;
      membres.Membres = true;
      WinParcoursRessource::ParcourirRessourcesLieesDe(
          TGenreRessource::Groupe, numero,
          [&](TInfosRessourceParcourue& v) {
            if (v.Genre != TGenreRessource::Groupe)
              composantes.insert({OctetDe(v.Genre), v.Numero});
            return false;
          },
          nullptr, membres);
    } else if (genre == RCR::Classe || genre == RCR::PartieDeClasse) {
      // A class or part must be among the components collected from the group, and is struck off
      // when found. If such a node came before the group's, the set would still be empty and the
      // flag would drop, so the chain order matters.
      s.GroupeSeul = composantes.erase({genre, numero}) != 0;
    }
  }
}

// Computes every resource node for the single course of the selection. The caller must already
// have moved the course unit to that course, because its parent status is read from the current
// record. SelectionEnCalcul points to the selection during the work and goes back to null at the
// end.
void CalculerNoeuds(TSelectionCours& s, std::uint32_t cours) {
  SelectionEnCalcul = &s;
  std::int32_t groupes = 0;
  for (TNoeudSelection* n = s.Noeuds.get(); n; n = n->Suivant.get())
    if (n->Categorie == CategorieGroupe && n->Numero != 0) ++groupes;
  s.GroupeSeul = groupes == 1;
  TComposantes composantes;
  // CalculerNoeud adds to this grid, so without the emptying a second computation would pile its
  // weights on those of the first.
  WinDispo::ViderOccupation(s.OccupationSelection);
  if (ContexteDeConflits(s)) WinDispo::ReduireOccupation(s.Diagnostic);
  const bool pere = Cours().Parente == CoursPere;
  for (TNoeudSelection* n = s.Noeuds.get(); n; n = n->Suivant.get())
    if (n->Numero != 0 && n->Categorie != CategorieMatiere)
      CalculerNoeud(s, *n, cours, pere, composantes);
  bool resteClasseOuPartie = false;
  for (const auto& [genre, numero] : composantes)
    resteClasseOuPartie =
        resteClasseOuPartie || genre == RCR::Classe || genre == RCR::PartieDeClasse;
  // What is left in the set was not matched by a node. If the group is made of classes 4 and 7 and
  // the selection holds only class 4, class 7 remains and GroupeSeul becomes false. Leftover
  // components of other genres do not matter.
  s.GroupeSeul = s.GroupeSeul && !resteClasseOuPartie;
  SelectionEnCalcul = nullptr;
}

}  // namespace

// Genres 0 to 3 become categories 1 to 4, and any higher genre falls in the room category.
std::uint8_t CategorieDeGenre(std::uint8_t genre) {
  return genre <= 3 ? static_cast<std::uint8_t>(genre + 1) : CategorieSalle;
}

// Not an exact inverse of CategorieDeGenre: categories 0 and 1 both give genre 0, which maps back
// to category 1. Callers therefore deal with subjects before converting.
std::uint8_t GenreDeCategorie(std::uint8_t categorie) {
  switch (categorie) {
    case 0:
    case 1:
      return 0;
    case 2:
      return 1;
    case 3:
      return 2;
    case 4:
      return 3;
    default:
      return 4;
  }
}

// Created on demand, so a call made before Initialiser or after Finaliser still gets an object,
// though one without headers until it is reinitialised.
TSelectionCours& SelectionCourante() {
  if (!Courante) Courante = std::make_unique<TSelectionCours>();
  return *Courante;
}

// Accepts null. The counters per category keep their old values here, so ReinitialiserSelection
// has to follow before the selection is used again.
void LibererContenuSelection(TSelectionCours* s) {
  if (!s) return;
  Traces::LibererListe(s->Cours);
  // The chain unlinked node by node: a long chain is not freed recursively.
  std::unique_ptr<TNoeudSelection> n = std::move(s->Noeuds);
  while (n) n = std::move(n->Suivant);
  s->NombreNoeuds = 0;
  WinDispo::LibererOccupation(s->Diagnostic);
  WinDispo::LibererOccupation(s->OccupationPlaces);
  WinDispo::LibererOccupation(s->OccupationSelection);
  WinDispo::LibererOccupation(s->Disponibilites);
}

// Leaves an empty selection that is ready for use: headers in place, grids allocated, and a
// default duration of one hour expressed in places.
void ReinitialiserSelection(TSelectionCours& s) {
  LibererContenuSelection(&s);
  Traces::InitialiserListe(s.Cours);
  WinDispo::CreerOccupation(s.Diagnostic);
  WinDispo::CreerOccupation(s.OccupationPlaces);
  WinDispo::CreerOccupation(s.OccupationSelection);
  s.EstAlterne = 0;
  s.Semaine = SemaineAB;
  s.Duree = UneHeure();
  s.Semaines = {};
  s.NombreNoeuds = 0;
  s.NombreParCategorie.fill(0);
  // All starts are set to 1 before the headers go in, because AjouterNoeud moves them through
  // Compter. After the loop the starts read 1, 2, 3 and so on, and each category counts one node,
  // its header.
  s.DebutCategorie.fill(1);
  for (std::uint8_t k = 0; k < NombreCategories; ++k) AjouterNoeud(0, 0, 1, k, s);
  s.DureeExtraite = 0;
  s.GroupeSeul = s.AvecInterClasse = s.TousCoursFils = s.CoursEnEchec = false;
  s.ChoixSemaine = 3;
  s.Fractionnable = false;
  WinDispo::CreerOccupation(s.Disponibilites);
}

namespace {

// The nodes of a category, its header left out, in chain order.
std::vector<TNoeudSelection*> NoeudsDeCategorie(std::uint8_t categorie, TSelectionCours& s) {
  // The first node met in the category is taken for the header, which holds only if the selection
  // was built by ReinitialiserSelection.
  std::vector<TNoeudSelection*> noeuds;
  bool entete = true;
  for (TNoeudSelection* n = s.Noeuds.get(); n; n = n->Suivant.get()) {
    if (n->Categorie != categorie) continue;
    if (entete) {
      entete = false;
      continue;
    }
    noeuds.push_back(n);
  }
  return noeuds;
}

void RetirerNoeud(const TNoeudSelection* noeud, TSelectionCours& s) {
  std::unique_ptr<TNoeudSelection>* lien = &s.Noeuds;
  while (*lien && lien->get() != noeud) lien = &(*lien)->Suivant;
  if (!*lien) return;
  // Read before the unlinking, since the assignment below destroys the node and leaves the
  // caller's pointer dangling.
  const std::uint8_t categorie = (*lien)->Categorie;
  *lien = std::move((*lien)->Suivant);
  Compter(s, categorie, -1);
}

// Every node of the category after its first taken out.
void GarderLePremier(std::uint8_t categorie, TSelectionCours& s,
                     std::vector<std::pair<std::uint8_t, std::uint32_t>>* retires = nullptr) {
  // The pointers are gathered before anything is removed, so unlinking does not disturb the walk.
  // Each number is noted before its node is destroyed.
  const std::vector<TNoeudSelection*> noeuds = NoeudsDeCategorie(categorie, s);
  for (std::size_t i = 1; i < noeuds.size(); ++i) {
    if (retires) retires->emplace_back(categorie, static_cast<std::uint32_t>(noeuds[i]->Numero));
    RetirerNoeud(noeuds[i], s);
  }
}

}  // namespace

void ChargerSelectionCourante(TSelectionCours& s) {
  TSelectionCours& courante = SelectionCourante();
  for (std::uint32_t i = 1; i <= courante.Cours.Nombre; ++i)
    AjouterCoursASelection(courante.Cours.Valeur(i), false, s, WinDomaine::SemainesSelectionnees);
  CalculerOccupationsSelection(courante);
  if (NoeudsDeCategorie(CategorieMatiere, s).size() > 2) GarderLePremier(CategorieMatiere, s);
}

// Starts from the program-wide selection and keeps only its first group. The first class and first
// part stay as they are; the others are taken out and put back with a count of 1, along with the
// parts of each class taken out. If classes 5 and 8 were used 2 and 3 times, class 5 keeps 2 while
// class 8 returns with 1.
void PreparerSelectionDeCreation(TSelectionCours& s) {
  ChargerSelectionCourante(s);
  GarderLePremier(CategorieGroupe, s);
  std::vector<std::pair<std::uint8_t, std::uint32_t>> retires, remis;
  GarderLePremier(CategorieClasse, s, &retires);
  GarderLePremier(CategoriePartie, s, &retires);
  const auto remettre = [&remis](std::uint8_t categorie, std::uint32_t numero) {
    // A part can come up twice, once as a removed node and once through its class; it is listed a
    // single time.
    if (std::find(remis.begin(), remis.end(), std::pair{categorie, numero}) == remis.end())
      remis.emplace_back(categorie, numero);
  };
  for (const auto& [categorie, numero] : retires) {
    remettre(categorie, numero);
    if (categorie == CategorieClasse)
      WinPartieDeClasse::ParcourirPartiesDeLaClasse(numero, [&] {
        remettre(CategoriePartie, WinPartieDeClasse::Unite().NumeroCourant());
        return false;
      });
  }
  for (const auto& [categorie, numero] : remis)
    if (!ChercherNoeud(static_cast<std::int32_t>(numero), 0, categorie, s.Noeuds.get()))
      AjouterNoeud(static_cast<std::int32_t>(numero), 0, 1, categorie, s);
}

// Number, sub-key and category together identify a node. A known node only has its count raised,
// and the category counters change only when a node is really created.
void AjouterNoeud(std::int32_t numero, std::int32_t sousCle, std::int32_t compte,
                  std::uint8_t categorie, TSelectionCours& s) {
  if (TNoeudSelection* n = ChercherNoeud(numero, sousCle, categorie, s.Noeuds.get())) {
    n->Compte += compte;
    return;
  }
  auto nouveau = std::make_unique<TNoeudSelection>();
  nouveau->Numero = numero;
  nouveau->SousCle = sousCle;
  nouveau->Categorie = categorie;
  nouveau->Compte = compte;
  if (TNoeudSelection* apres = PlaceDInsertion(s, categorie)) {
    nouveau->Suivant = std::move(apres->Suivant);
    apres->Suivant = std::move(nouveau);
  } else {
    nouveau->Suivant = std::move(s.Noeuds);
    s.Noeuds = std::move(nouveau);
  }
  Compter(s, categorie, 1);
}

// The sub-key is worked out here rather than taken from the caller: it is 0, except for a subject
// in context 0, where it is the modality of a selected course.
void DiminuerNoeud(std::int32_t numero, std::int32_t, std::int32_t compte, std::uint8_t categorie,
                   bool retirer, TSelectionCours& s) {
  std::int32_t sousCle = 0;
  if (categorie == CategorieMatiere && Contexte() == 0) {
    // The modality of the first course of the program-wide selection of
    // that subject.
    TGardePosition garde(WinCours::Unite());
    const TListeNumeros& liste = SelectionCourante().Cours;
    for (std::uint32_t i = 1; i <= liste.Nombre; ++i)
      if (WinCours::Unite().AllerA(liste.Valeur(i)) &&
          Cours().Matiere == static_cast<std::uint32_t>(numero)) {
        sousCle = Cours().ModaliteDElection;
        break;
      }
  }
  // Working on the link rather than the node lets the head be removed in the same way as any other
  // node.
  std::unique_ptr<TNoeudSelection>* lien = &s.Noeuds;
  while (*lien && !((*lien)->Numero == numero && (*lien)->SousCle == sousCle &&
                    (*lien)->Categorie == categorie))
    lien = &(*lien)->Suivant;
  if (!*lien) return;
  (*lien)->Compte -= compte;
  // A node disappears when its last use goes, or at once when removal is forced, whatever count
  // remains.
  if (retirer || (*lien)->Compte <= 0) {
    *lien = std::move((*lien)->Suivant);
    Compter(s, categorie, -1);
  }
}

void RetirerNoeud(const TNoeudSelection* noeud, TSelectionCours& s) {
  // Null and headers are refused: losing a header would make NoeudsDeCategorie skip a real node in
  // its place.
  if (!noeud || noeud->Numero == 0) return;
  std::unique_ptr<TNoeudSelection>* lien = &s.Noeuds;
  while (*lien && lien->get() != noeud) lien = &(*lien)->Suivant;
  if (!*lien) return;
  const std::uint8_t categorie = (*lien)->Categorie;
  *lien = std::move((*lien)->Suivant);
  Compter(s, categorie, -1);
}

// Merges one course into the selection: its attributes first, then its number, its subject and its
// resource links over the given weeks. Without the computation, the grids keep their former
// content, which suits a caller that adds several courses in a row.
void AjouterCoursASelection(std::uint32_t cours, bool calculer, TSelectionCours& s,
                            const TypeDomaineHebdomadaire& w) {
  TGardePosition gardeCours(WinCours::Unite());
  TGardePosition gardeLiens(RCR::Unite());
  // A course already selected is ignored; otherwise its duration and its node counts would be
  // added twice.
  if (!WinCours::Unite().AllerA(cours) || DansLaSelection(cours, s)) return;
  if (!s.Cours.Elements) Traces::InitialiserListe(s.Cours);
  const TCours& c = Cours();
  const bool extrait = c.EstExtrait;
  // The count does not include the new course yet, so 0 means it is the first. The first course
  // sets the attributes, the next ones are combined with them.
  if (s.Cours.Nombre != 0) {
    s.Duree += c.Duree;
    if (extrait) s.DureeExtraite += DureeProRata();
    // One course of period 2 is enough to give the selection 2: periods 1 then 2 give 2, and so do
    // 2 then 1. Otherwise the period of the first course stays.
    if (c.Periode == SemaineAB) s.Semaine = SemaineAB;
    s.TousCoursFils = s.TousCoursFils && c.Parente == CoursFils;
    // The failure flag describes a course selected alone, so a second one clears it.
    s.CoursEnEchec = false;
  } else {
    s.Semaines = w;
    s.EstAlterne = c.EstAlterne ? 1 : 0;
    s.Semaine = c.Periode;
    s.Duree = c.Duree;
    s.AvecInterClasse = c.AvecInterClasse;
    if (extrait) s.DureeExtraite = DureeProRata();
    s.TousCoursFils = c.Parente == CoursFils;
    s.CoursEnEchec = c.Etat == 0;
  }
  Traces::InsererTrie(cours, s.Cours);
  AjouterNoeud(static_cast<std::int32_t>(c.Matiere), c.ModaliteDElection, 1, CategorieMatiere, s);
  ParcourirLiens(w, [&](std::uint8_t genre, std::uint32_t numero) {
    AjouterNoeud(static_cast<std::int32_t>(numero), 0, 1, CategorieDeGenre(genre), s);
  });
  if (calculer) CalculerOccupationsSelection(s);
}

// When not adding, the selection is emptied first and the current course replaces it. The number
// is noted at the start so that the unit can be put back on that course at the end.
void AjouterCoursCourantASelection(bool ajouter, bool calculer, TSelectionCours& s,
                                   const TypeDomaineHebdomadaire& w) {
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  if (!ajouter) ReinitialiserSelection(s);
  AjouterCoursASelection(cours, calculer, s, w);
  if (cours != 0) WinCours::Unite().AllerA(cours);
}

// Undoes what AjouterCoursASelection did for this course. The weeks should be those used when
// adding, since they decide which links are walked and so which node counts go down. If the course
// no longer exists, only its number leaves the list; nodes and durations stay as they are.
void RetirerCoursDeSelection(std::uint32_t cours, bool calculer, TSelectionCours& s,
                             const TypeDomaineHebdomadaire& w) {
  if (!DansLaSelection(cours, s)) return;
  TGardePosition gardeLiens(RCR::Unite());
  const bool estArticle = WinCours::Unite().AllerA(cours);
  // A copy, because the unit moves to other courses below while the duration and flags of the
  // removed one are still needed.
  const TCours retire = estArticle ? Cours() : TCours{};
  if (estArticle) {
    DiminuerNoeud(static_cast<std::int32_t>(retire.Matiere), 0, 1, CategorieMatiere, false, s);
    ParcourirLiens(w, [&](std::uint8_t genre, std::uint32_t numero) {
      DiminuerNoeud(static_cast<std::int32_t>(numero), 0, 1, CategorieDeGenre(genre), false, s);
    });
  }
  // Done after the nodes are decreased: DiminuerNoeud may look through the program-wide list for
  // the subject's modality, and the removed course has to be there still.
  Traces::RetirerTrie(cours, s.Cours);
  if (s.Cours.Nombre != 0) {
    // Back to one course, the two flags can be read from it again; the failure flag had been
    // cleared when the second course came in.
    if (s.Cours.Nombre == 1 && WinCours::Unite().AllerA(s.Cours.Valeur(1))) {
      s.TousCoursFils = Cours().Parente == CoursFils;
      s.CoursEnEchec = Cours().Etat == 0;
    }
    // Recomputed from the remaining courses: the search stops at the first of period 2, and
    // failing that, the last course found gives its period.
    std::uint8_t semaine = SemaineAB;
    for (std::uint32_t i = 1; i <= s.Cours.Nombre; ++i) {
      if (!WinCours::Unite().AllerA(s.Cours.Valeur(i))) continue;
      semaine = Cours().Periode;
      if (semaine == SemaineAB) break;
    }
    s.Semaine = semaine;
    // The loop above left the unit on another course, while DureeProRata reads the current one, so
    // the unit returns to the removed course first.
    if (estArticle && WinCours::Unite().AllerA(cours)) {
      s.Duree -= retire.Duree;
      if (retire.EstExtrait) s.DureeExtraite -= DureeProRata();
    }
    if (calculer) CalculerOccupationsSelection(s);
  } else {
    // An empty selection takes back the week and the one-hour duration that ReinitialiserSelection
    // gives.
    s.Semaine = SemaineAB;
    s.Duree = UneHeure();
    s.GroupeSeul = s.TousCoursFils = s.CoursEnEchec = s.AvecInterClasse = false;
    s.Semaines = {};
  }
  if (estArticle) WinCours::Unite().AllerA(cours);
}

// A single course gets its availabilities and then the full computation of its nodes. Several
// courses only have their availabilities marked together in the diagnostic, without any node
// computation. An empty selection leaves the grids as they were.
void CalculerOccupationsSelection(TSelectionCours& s) {
  TGardePosition garde(WinCours::Unite());
  // Cleared up front, because only CalculerNoeuds can set it and it runs for a single course only.
  s.GroupeSeul = false;
  if (s.NombreNoeuds == 0 || s.Cours.Nombre == 0) return;
  if (!s.Diagnostic.Allouee()) WinDispo::CreerOccupation(s.Diagnostic);
  if (!s.OccupationSelection.Allouee()) WinDispo::CreerOccupation(s.OccupationSelection);
  if (s.Cours.Nombre == 1) {
    const std::uint32_t cours = s.Cours.Valeur(1);
    if (!WinCours::Unite().AllerA(cours)) return;
    WinDisponibilite::MarquerDisponibilitesCoursCourant(
        s.Diagnostic, WinCours::SemainesOuvertesCoursCourant(), true);
    CalculerNoeuds(s, cours);
    return;
  }
  WinDispo::ReduireOccupation(s.Diagnostic);
  for (std::uint32_t i = 1; i <= s.Cours.Nombre; ++i)
    if (WinCours::Unite().AllerA(s.Cours.Valeur(i)))
      WinDisponibilite::MarquerDisponibilitesCoursCourant(
          s.Diagnostic, WinCours::SemainesOuvertesCoursCourant(), i == 1);
}

// Only a sub-key from 1 to 4 gives a suffix. The name gives way to keep the suffix whole, so with
// an empty name the result may still be too wide.
std::string TexteAvecModalite(std::string nom, std::int32_t sousCle,
                              const std::function<int(const std::string&)>& mesure, int largeur) {
  static const char* const Modalites[] = {"", " (S) ", " (O) ", " (F) ", " (N) "};
  const std::string suffixe = sousCle >= 1 && sousCle <= 4 ? Modalites[sousCle] : "";
  // The result must measure strictly less than the width. At 10 per character and a width of 90,
  // "Maths (O) " measures 100 and "Math (O) " 90, so the name is cut to "Mat".
  if (mesure)
    while (!nom.empty() && mesure(nom + suffixe) >= largeur) nom.pop_back();
  return nom + suffixe;
}

// The first node for which the test returns true stops the walk and is returned; null means none
// matched.
TNoeudSelection* ParcourirNoeuds(TNoeudSelection* tete,
                                 const std::function<bool(TNoeudSelection&, void*)>& test,
                                 void* donnees) {
  for (TNoeudSelection* n = tete; n; n = n->Suivant.get())
    if (test(*n, donnees)) return n;
  return nullptr;
}

TNoeudSelection* ChercherNoeud(std::int32_t numero, std::int32_t sousCle, std::uint8_t categorie,
                               TNoeudSelection* tete) {
  return ParcourirNoeuds(
      tete,
      [&](TNoeudSelection& n, void*) {
        return n.Numero == numero && n.SousCle == sousCle && n.Categorie == categorie;
      },
      nullptr);
}

// Ignores the sub-key, so the first node in chain order with that number is returned.
TNoeudSelection* ChercherNoeudDeGenre(std::uint8_t genre, std::int32_t numero,
                                      TNoeudSelection* tete) {
  const std::uint8_t categorie = CategorieDeGenre(genre);
  return ParcourirNoeuds(
      tete,
      [&](TNoeudSelection& n, void*) { return n.Categorie == categorie && n.Numero == numero; },
      nullptr);
}

// Rank 1 in a category is its header. With 2 nodes in category 0 and 3 in category 1, the second
// node of category 2 has rank 2 + 2 + 3 = 7. The rank is not checked against the size of the
// category, so a larger one runs into the next.
TNoeudSelection* NoeudDeCategorie(std::int32_t n, std::uint8_t categorie, TSelectionCours& s) {
  std::int32_t rang = n;
  for (std::uint8_t k = 0; k < categorie && k < NombreCategories; ++k)
    rang += s.NombreParCategorie[k];
  return NiemeNoeud(rang, s.Noeuds.get());
}

// Counts from 1 at the given node; 1 or less returns that node, and a rank past the end gives
// null.
TNoeudSelection* NiemeNoeud(std::int32_t n, TNoeudSelection* noeud) {
  for (std::int32_t i = 1; i < n && noeud; ++i) noeud = noeud->Suivant.get();
  return noeud;
}

// A null node gives 1, and a node absent from the chain gives the chain's length plus 1.
std::int32_t RangDuNoeud(TNoeudSelection* debut, TNoeudSelection* noeud) {
  if (!noeud) return 1;
  std::int32_t rang = 1;
  for (TNoeudSelection* n = debut; n && n != noeud; n = n->Suivant.get()) ++rang;
  return rang;
}

// Returns true when the rank is that of a header. With starts 1, 2 and 5, rank 4 belongs to
// category 1 and gives false, while rank 5 is the header of category 2 and gives true.
bool CategorieDuRang(std::int32_t rang, const TSelectionCours& s, std::uint8_t& categorie,
                     std::string& texte) {
  texte.clear();
  categorie = 0;
  for (std::uint8_t k = 0; k < NombreCategories; ++k)
    if (s.DebutCategorie[k] <= rang) categorie = k;
  // A rank below 1 matches no start, so it falls back to category 0 and gives false.
  return s.DebutCategorie[categorie] == rang;
}

bool EstNoeudParDefaut(const TNoeudSelection* noeud) {
  if (!noeud) return false;
  const auto numero = static_cast<std::uint32_t>(noeud->Numero);
  if (noeud->Categorie == CategorieMatiere) return numero == WinMatiere::NumeroMatiereParDefaut();
  TUniteTable* u = RCR::UniteDuGenre(GenreDeCategorie(noeud->Categorie));
  return u && numero == u->NumeroParDefaut();
}

// Picks one resource to show: the last one displayed if the selection still holds it, otherwise
// one of the preferred genre, otherwise the first resource.
void AfficherRessourceDeSelection(TSelectionCours& s) {
  if (s.NombreNoeuds == 0) return;
  const TNoeudSelection* choisi = nullptr;
  std::uint8_t genre = 0;
  std::uint32_t numero = 0;
  if (Services.DerniereRessourceAffichee && Services.DerniereRessourceAffichee(genre, numero))
    choisi = ChercherNoeudDeGenre(genre, static_cast<std::int32_t>(numero), s.Noeuds.get());
  if (!choisi) {
    // 0xFF stands for no preference: GenreDeCategorie gives 0 to 4, so no node can match it.
    const std::uint8_t prefere = Services.GenrePrefere ? Services.GenrePrefere() : 0xFF;
    const TNoeudSelection* classe = nullptr;
    const TNoeudSelection* premier = nullptr;
    for (const TNoeudSelection* n = SelectionCourante().Noeuds.get(); n && !choisi;
         n = n->Suivant.get()) {
      if (n->Numero == 0 || n->Categorie == CategorieMatiere) continue;
      if (!premier) premier = n;
      const std::uint8_t g = GenreDeCategorie(n->Categorie);
      // Preferring classes also accepts a part, whichever comes first in the chain. Preferring
      // parts remembers the first class but keeps looking, and falls back on it only if no part
      // turns up.
      if (g == prefere || (prefere == RCR::Classe && g == RCR::PartieDeClasse))
        choisi = n;
      else if (prefere == RCR::PartieDeClasse && g == RCR::Classe && !classe)
        classe = n;
    }
    if (!choisi) choisi = classe ? classe : premier;
  }
  if (!choisi) return;
  genre = GenreDeCategorie(choisi->Categorie);
  numero = static_cast<std::uint32_t>(choisi->Numero);
  TUniteTable* u = RCR::UniteDuGenre(genre);
  // The table is moved to the resource before the display service is called, and a resource that
  // cannot be found is not shown.
  if (!u || !u->AllerA(numero)) return;
  if (Services.AfficherRessource) Services.AfficherRessource(genre, numero);
}

void Initialiser() {
  Crochets::Declarer("WinRubri::Services", "zem_model", Services,
                     {
                         ZEM_CROCHET_PROVISOIRE(TServices, DureeProRataCoursCourant),
                         ZEM_CROCHET_PROVISOIRE(TServices, DerniereRessourceAffichee),
                         ZEM_CROCHET_PROVISOIRE(TServices, GenrePrefere),
                         ZEM_CROCHET_PROVISOIRE(TServices, AfficherRessource),
                     });
  Courante = std::make_unique<TSelectionCours>();
  ContexteRecherche = 0;
  AffichageSelectionAFaire = false;
  SelectionEnCalcul = nullptr;
  Services = {};
  // The selection names courses by their numbers in the main base: a base
  // opened after another starts with none, or the course sheet would show
  // (and its commands change) the courses of the new base that happen to
  // carry the former selection's numbers.
  WinBase::AjouterEtape(WinBase::TMomentBase::AllouerDonneesCalcul, 0, "WinRubri",
                        [](std::int32_t base, bool) {
                          if (base == 0) ReinitialiserSelection(SelectionCourante());
                          return true;
                        });
}

void Finaliser() {
  // The step is withdrawn before the selection is destroyed; run later, it would create a new one
  // through SelectionCourante.
  WinBase::RetirerEtape(WinBase::TMomentBase::AllouerDonneesCalcul, "WinRubri");
  Courante.reset();
  SelectionEnCalcul = nullptr;
}

}  // namespace zem::WinRubri

namespace zem {
// Emptying the selection here means the chain is already gone when the members are destroyed, so a
// long one does not recurse through its unique_ptr links.
TSelectionCours::~TSelectionCours() { WinRubri::LibererContenuSelection(this); }
}  // namespace zem
