// Constraints and constraint sets, the evaluation context, the table of the
// linked courses' weeks and the 256-bit sets.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ModeleDeTest.h"
#include "solver/placement/Ensemble256.h"
#include "solver/placement/WinContexteContraintesCours.h"
#include "solver/placement/WinContraintes.h"
#include "solver/placement/WinValeursPlaces.h"

namespace zem {
namespace {

using namespace tests;

const TIndexSemaines IndexAnnee(Hebdo::Annee);

std::vector<TSemaines> SemainesDuLien(const TContexteContraintesCours& c) {
  return {c.SemainesLien().begin(), c.SemainesLien().end()};
}

// A constraint that writes down its applications.
class TContrainteJournal : public TContrainte {
 public:
  TContrainteJournal(TRaisons raisons, std::vector<std::string>& journal, std::string nom,
                     TContrainte* parent = nullptr)
      : TContrainte(raisons, parent), Journal(journal), Nom(std::move(nom)) {}
  void Appliquer(TValeursPlaces& valeurs, TSemaines semaines) override {
    Journal.push_back(Nom);
    if (AuPassage) AuPassage(valeurs, semaines);
  }
  std::vector<std::string>& Journal;
  std::string Nom;
  std::function<void(TValeursPlaces&, TSemaines)> AuPassage;
};

class TContrainteIndirecteJournal : public TContrainteIndirecte {
 public:
  explicit TContrainteIndirecteJournal(std::vector<std::string>& journal)
      : TContrainteIndirecte(0), Journal(journal) {
    DefinirNombreValeursIntermediaires(2);
  }
  void AppliquerAuxCoursLies(std::span<const std::uint32_t> liens, TValeursPlaces& valeurs,
                             TSemaines semaines) override {
    PrendreValeursIntermediaires(valeurs, semaines);
    Pris = ValeurIntermediaire(0) != nullptr && ValeurIntermediaire(1) != nullptr &&
           ValeurIntermediaire(0) != ValeurIntermediaire(1);
    for (std::uint32_t l : liens) Journal.push_back("lien " + std::to_string(l));
    RendreValeursIntermediaires(valeurs, semaines);
  }
  std::vector<std::string>& Journal;
  bool Pris = false;
};

struct BancJeu {
  TModelePlacement modele = ModeleDeTest();
  TReserveVI reserve;
  TValeursPlaces valeurs{GrilleDeTest(), IndexAnnee, reserve};
  TJeuDeContraintes jeu{
      std::make_unique<TContexteContraintesCours>(GrilleDeTest(), modele, IndexAnnee)};
  std::vector<std::string> journal;
};

TEST(TContrainte, ActiveUnlessEveryReasonIsRelaxed) {
  BancJeu b;
  std::vector<std::string> journal;
  TContrainteJournal seule(R({5}), journal, "seule");
  EXPECT_FALSE(seule.EstActive(Hebdo::Annee));  // no set
  EXPECT_EQ(seule.Contexte(), nullptr);
  auto* sans = new TContrainteJournal(0, journal, "sans");
  auto* cinq = new TContrainteJournal(R({5}), journal, "cinq");
  auto* cinqSix = new TContrainteJournal(R({5, 6}), journal, "cinq six");
  b.jeu.Ajouter(1, {sans, cinq, cinqSix});
  EXPECT_EQ(cinq->Contexte(), b.jeu.Contexte());
  b.jeu.Contexte()->DefinirRaisonsAssouplies(RaisonSeule(5));
  EXPECT_TRUE(sans->EstActive(0));
  EXPECT_FALSE(cinq->EstActive(Hebdo::Annee));
  EXPECT_TRUE(cinqSix->EstActive(Hebdo::Annee));
  b.jeu.Contexte()->DefinirRaisonsAssouplies(~TRaisons{0});
  EXPECT_TRUE(sans->EstActive(0));
  EXPECT_FALSE(cinqSix->EstActive(0));
  // A constraint made by another belongs to its set.
  TContrainteJournal fille(0, journal, "fille", cinq);
  EXPECT_EQ(fille.Jeu, &b.jeu);
  EXPECT_EQ(fille.Parent, cinq);
  b.jeu.Retirer(&fille);
}

// A constraint reaches the context of the set it belongs to, and none out
// of a set: added, made by one of the set, taken out, added to another set,
// and when its set ends.
TEST(TContrainte, ReachesTheContextOfItsSetWhileItBelongsToIt) {
  BancJeu b;
  BancJeu autre;
  std::vector<std::string> journal;
  auto* mere = new TContrainteJournal(0, journal, "mere");
  b.jeu.Ajouter(2, {mere});
  TContrainteJournal fille(0, journal, "fille", mere);
  EXPECT_EQ(fille.Contexte(), b.jeu.Contexte());
  b.jeu.Retirer(&fille);
  EXPECT_EQ(fille.Contexte(), nullptr);
  EXPECT_FALSE(fille.EstActive(Hebdo::Annee));
  // Out of a set, it makes constraints of none.
  TContrainteJournal petiteFille(0, journal, "petite fille", &fille);
  EXPECT_EQ(petiteFille.Contexte(), nullptr);
  autre.jeu.Ajouter(3, {&fille});
  EXPECT_EQ(fille.Contexte(), autre.jeu.Contexte());
  EXPECT_NE(fille.Contexte(), b.jeu.Contexte());
  autre.jeu.Retirer(&fille);
  {
    BancJeu court;
    auto* seule = new TContrainteJournal(0, journal, "seule");
    court.jeu.Ajouter(0, {seule});
    EXPECT_EQ(seule->Contexte(), court.jeu.Contexte());
  }
}

TEST(TContexteContraintes, RelaxedReasonsAndTheEffectiveReason) {
  TContexteContraintes contexte(GrilleDeTest());
  // Every reason 0 to 55 relaxed: those never relaxed are left out.
  contexte.DefinirRaisonsAssouplies(RaisonSeule(56) - 1);
  TRaisons attendues = R({1, 2, 50, 54, 55});
  for (int r = 4; r <= 41; ++r) attendues |= RaisonSeule(r);
  EXPECT_EQ(contexte.RaisonsAssouplies, attendues);
  struct Cas {
    int raison, effective;
  };
  for (const Cas c :
       std::vector<Cas>{{5, 0}, {3, 3}, {53, 53}, {55, 0}, {60, 60}, {0, 0}, {-1, -1}})
    EXPECT_EQ(contexte.RaisonEffective(c.raison), c.effective) << c.raison;
  contexte.DefinirRaisonsAssouplies(0);
  EXPECT_EQ(contexte.RaisonEffective(5), 5);
}

TEST(TJeuDeContraintes, LevelsRunInOrderAndConstraintsLeaveTheirSet) {
  BancJeu b;
  auto* a = new TContrainteJournal(0, b.journal, "a");
  auto* c = new TContrainteJournal(R({7}), b.journal, "c");
  auto* d = new TContrainteJournal(0, b.journal, "d");
  b.jeu.Ajouter(2, {a, c});
  b.jeu.Ajouter(2, {d});
  b.jeu.Ajouter(4, {c});
  b.jeu.Contexte()->DefinirRaisonsAssouplies(R({7}));
  b.jeu.AppliquerNiveau(2, b.valeurs, Hebdo::Annee);
  EXPECT_EQ(b.journal, (std::vector<std::string>{"a", "d"}));
  // A constraint added while its level runs waits for the next run.
  b.journal.clear();
  a->AuPassage = [&](TValeursPlaces&, TSemaines) {
    b.jeu.Ajouter(2, {new TContrainteJournal(0, b.journal, "e")});
  };
  b.jeu.AppliquerNiveau(2, b.valeurs, Hebdo::Annee);
  EXPECT_EQ(b.journal, (std::vector<std::string>{"a", "d"}));
  a->AuPassage = nullptr;
  b.journal.clear();
  b.jeu.AppliquerNiveau(2, b.valeurs, Hebdo::Annee);
  EXPECT_EQ(b.journal, (std::vector<std::string>{"a", "d", "e"}));
  // Freed, a constraint leaves every level of its set.
  delete c;
  EXPECT_EQ(b.jeu.Niveau(2).size(), 3u);
  EXPECT_TRUE(b.jeu.Niveau(4).empty());
  // A constraint that frees itself while its level runs.
  d->AuPassage = [&](TValeursPlaces&, TSemaines) { delete d; };
  b.journal.clear();
  b.jeu.AppliquerNiveau(2, b.valeurs, Hebdo::Annee);
  EXPECT_EQ(b.jeu.Niveau(2).size(), 2u);
  // The set frees a constraint standing in two levels once (the sanitizer
  // would tell a second free).
  b.jeu.Ajouter(3, {a});
}

TEST(TJeuDeContraintes, IndirectLevelsTakeCountersAndGoOverTheLinks) {
  BancJeu b;
  auto* i = new TContrainteIndirecteJournal(b.journal);
  b.jeu.Ajouter(3, {i});
  auto* direct = new TContrainteJournal(0, b.journal, "niveau 2");
  b.jeu.Ajouter(2, {direct});
  const std::vector<std::uint32_t> liens = {4, 9};
  b.jeu.AppliquerNiveauxRessource(b.valeurs, Hebdo::Annee, liens, GenreClasse);
  EXPECT_EQ(b.journal, (std::vector<std::string>{"niveau 2", "lien 4", "lien 9"}));
  EXPECT_TRUE(i->Pris);
  EXPECT_EQ(i->ValeurIntermediaire(0), nullptr);  // given back
  EXPECT_EQ(i->ValeurIntermediaire(2), nullptr);
  EXPECT_EQ(i->NombreValeursIntermediaires(), 2);
  EXPECT_EQ(b.reserve.Nombre(), 2);
  EXPECT_EQ(b.reserve.Element(0).Proprietaire(), nullptr);
}

// A constraint active only in the walks of the keys of its scope, as the
// scope promises.
class TContrainteDeCle : public TContrainteJournal {
 public:
  TContrainteDeCle(TRaisons raisons, std::vector<std::string>& journal, std::string nom,
                   std::uint8_t portee, const int& cle)
      : TContrainteJournal(raisons, journal, std::move(nom)), Cle(cle) {
    Portee = portee;
  }
  bool EstActive(TSemaines semaines) const override {
    return Possible && (Portee >> Cle & 1) != 0 && TContrainteJournal::EstActive(semaines);
  }
  bool PeutEtreActive() const override { return Possible; }
  const int& Cle;
  bool Possible = true;
};

// A walk given a key runs the active constraints whose scope holds it, in
// the level's order. Constraints joining or leaving the level join or leave
// its walks by key as they do the whole walk; a filter leaves out those that
// cannot be active until they can.
TEST(TJeuDeContraintes, AWalkByKeyRunsTheConstraintsOfItsKeyInOrder) {
  BancJeu b;
  int cle = 0;
  auto journal = [&](const char* nom, std::uint8_t portee, TRaisons raisons = 0) {
    return new TContrainteDeCle(raisons, b.journal, nom, portee, cle);
  };
  auto* toutes = journal("toutes", 0xFF);
  auto* zeroEtDeux = journal("0 et 2", 0b101);
  auto* deux = journal("2", 0b100);
  auto* relachee = journal("2 relachee", 0b100, R({7}));
  auto* sept = journal("7", 0x80);
  b.jeu.Ajouter(2, {toutes, zeroEtDeux, deux, relachee, sept});
  b.jeu.Contexte()->DefinirRaisonsAssouplies(R({7}));
  struct Cas {
    int cle;
    std::vector<std::string> attendu;
  };
  for (const Cas& c : std::vector<Cas>{{0, {"toutes", "0 et 2"}},
                                       {1, {"toutes"}},
                                       {2, {"toutes", "0 et 2", "2"}},
                                       {7, {"toutes", "7"}}}) {
    b.journal.clear();
    cle = c.cle;
    b.jeu.AppliquerNiveau(2, b.valeurs, Hebdo::Annee, c.cle);
    EXPECT_EQ(b.journal, c.attendu) << c.cle;
  }
  // Added while a walk by key runs, a constraint waits for the next one.
  toutes->AuPassage = [&](TValeursPlaces&, TSemaines) { b.jeu.Ajouter(2, {journal("e", 0b100)}); };
  cle = 2;
  b.journal.clear();
  b.jeu.AppliquerNiveau(2, b.valeurs, Hebdo::Annee, 2);
  EXPECT_EQ(b.journal, (std::vector<std::string>{"toutes", "0 et 2", "2"}));
  toutes->AuPassage = nullptr;
  b.journal.clear();
  b.jeu.AppliquerNiveau(2, b.valeurs, Hebdo::Annee, 2);
  EXPECT_EQ(b.journal, (std::vector<std::string>{"toutes", "0 et 2", "2", "e"}));
  // Freed, even while the walk runs, it leaves the walks by key.
  delete zeroEtDeux;
  deux->AuPassage = [&](TValeursPlaces&, TSemaines) { delete deux; };
  b.journal.clear();
  b.jeu.AppliquerNiveau(2, b.valeurs, Hebdo::Annee, 2);
  b.journal.clear();
  b.jeu.AppliquerNiveau(2, b.valeurs, Hebdo::Annee, 2);
  EXPECT_EQ(b.journal, (std::vector<std::string>{"toutes", "e"}));
  // A rule applied that frees the constraints after it: the walk ends
  // where the level now does, before the freed ones.
  b.jeu.Ajouter(2, {journal("f", 0b100), journal("g", 0b100)});
  toutes->AuPassage = [&](TValeursPlaces&, TSemaines) {
    const std::vector<TContrainte*> niveau = b.jeu.Niveau(2);
    for (std::size_t i = niveau.size() - 2; i < niveau.size(); ++i) delete niveau[i];
  };
  b.journal.clear();
  b.jeu.AppliquerNiveau(2, b.valeurs, Hebdo::Annee, 2);
  EXPECT_EQ(b.journal, (std::vector<std::string>{"toutes", "e"}));
  toutes->AuPassage = nullptr;
  // Left out of the walks by key while it says it cannot be active, and
  // back in them once it can.
  auto* e = static_cast<TContrainteDeCle*>(b.jeu.Niveau(2).back());
  toutes->Possible = false;
  b.jeu.FiltrerNiveaux();
  b.journal.clear();
  b.jeu.AppliquerNiveau(2, b.valeurs, Hebdo::Annee, 2);
  EXPECT_EQ(b.journal, (std::vector<std::string>{"e"}));
  toutes->Possible = true;
  e->Possible = false;
  b.jeu.FiltrerNiveaux();
  b.journal.clear();
  b.jeu.AppliquerNiveau(2, b.valeurs, Hebdo::Annee, 2);
  EXPECT_EQ(b.journal, (std::vector<std::string>{"toutes"}));
  e->Possible = true;
  b.jeu.FiltrerNiveaux();
  // The indirect level over the links, by key.
  struct TIndirecteDeCle : TContrainteIndirecteJournal {
    TIndirecteDeCle(std::vector<std::string>& journal, const int& cle)
        : TContrainteIndirecteJournal(journal), Cle(cle) {
      Portee = 0b10;
    }
    bool EstActive(TSemaines semaines) const override {
      return (Portee >> Cle & 1) != 0 && TContrainteIndirecteJournal::EstActive(semaines);
    }
    const int& Cle;
  };
  b.jeu.Ajouter(3, {new TIndirecteDeCle(b.journal, cle)});
  const std::vector<std::uint32_t> liens = {4};
  for (const Cas& c : std::vector<Cas>{{1, {"toutes", "lien 4"}}, {2, {"toutes", "e"}}}) {
    b.journal.clear();
    cle = c.cle;
    b.jeu.AppliquerNiveauxRessource(b.valeurs, Hebdo::Annee, liens, c.cle);
    EXPECT_EQ(b.journal, c.attendu) << c.cle;
  }
}

TEST(TContexteContraintesCours, SinglePlaceEvaluation) {
  TModelePlacement m = ModeleDeTest();
  TContexteContraintesCours c(GrilleDeTest(), m, IndexAnnee);
  EXPECT_TRUE(c.EstJourEvalue(3));
  c.Drapeaux = EvaluationUnePlace;
  c.PlaceEvaluee = 23;
  c.JourEvalue = 2;
  struct Cas {
    int valeur;
    bool place, jour, placeDuJour;
  };
  for (const Cas& k : std::vector<Cas>{{23, true, false, true},
                                       {2, false, true, false},
                                       {25, false, false, true},
                                       {3, false, false, false}}) {
    EXPECT_EQ(c.EstPlaceEvaluee(k.valeur), k.place) << k.valeur;
    EXPECT_EQ(c.EstJourEvalue(k.valeur), k.jour) << k.valeur;
    EXPECT_EQ(c.EstPlaceDuJourEvalue(k.valeur), k.placeDuJour) << k.valeur;
  }
}

TEST(TContexteContraintesCours, DayDataHoldEveryDayOfTheGrid) {
  // A grid longer than a week of seven days keeps a record for its last day.
  TModelePlacement m = ModeleDeTest();
  for (int jours : {5, 7, 8}) {
    TContexteContraintesCours c(TGeometrie::De(jours, 10, 10), m, TIndexSemaines(S({3, 8})));
    for (int jour = 0; jour < jours; ++jour) c.InfoDJ(jour, 8).FinMatin = jour + 1;
    for (int jour = 0; jour < jours; ++jour) EXPECT_EQ(c.InfoDJ(jour, 8).FinMatin, jour + 1);
    EXPECT_EQ(c.InfoDJ(jours - 1, 3).FinMatin, 0);
  }
}

TEST(TContexteContraintesCours, DayDataAndCopies) {
  TModelePlacement m = ModeleDeTest();
  TContexteContraintesCours c(GrilleDeTest(), m, TIndexSemaines(S({3, 8})));
  c.InfoDJ(6, 8).FinMatin = 4;
  c.InfoDJ(6, 8).FenetresDemiPension.push_back({4, 6});
  c.InfoDP(0, 3).ServicesPermis = 5;
  c.Matieres = {2, 7};
  c.MaxLiens = 3;
  c.Cours = 11;
  c.Genre = GenreSalle;
  c.CreerTableLiens();
  TContexteContraintesCours copie(GrilleDeTest(), m, TIndexSemaines(S({3, 8})));
  copie.Copier(c);
  EXPECT_EQ(copie.InfoDJ(6, 8).FenetresDemiPension.size(), 1u);
  EXPECT_EQ(copie.InfoDP(0, 3).ServicesPermis, 5u);
  EXPECT_EQ(copie.Matieres, (std::vector<std::uint32_t>{2, 7}));
  EXPECT_EQ(copie.Cours, 11u);
  EXPECT_EQ(copie.Genre, GenreSalle);
  EXPECT_EQ(copie.TableLiens(), c.TableLiens());  // shared
  c.ViderInfosDJ();
  c.ViderInfosDP();
  EXPECT_EQ(c.InfoDJ(6, 8).FinMatin, 0);
  EXPECT_TRUE(c.InfoDJ(6, 8).FenetresDemiPension.empty());
  EXPECT_EQ(c.InfoDP(0, 3).ServicesPermis, 0u);
  EXPECT_EQ(copie.InfoDJ(6, 8).FinMatin, 4);
  // A table shared with a copy stays the copy's when the context makes a new one.
  const TTableLiens* partagee = c.TableLiens();
  c.CreerTableLiens();
  EXPECT_NE(c.TableLiens(), partagee);
  EXPECT_EQ(copie.TableLiens(), partagee);
  TRepartitionDemiJournees a;
  TRepartitionDemiJournees b;
  for (std::size_t i = 0; i < 9; ++i) {
    a.Compteurs[i] = static_cast<std::int32_t>(i);
    b.Compteurs[i] = 10;
  }
  WinContexteContraintesCours::CumulerRepartition(a, b);
  EXPECT_EQ(a.Compteurs[0], 10);
  EXPECT_EQ(a.Compteurs[8], 18);
}

// The starts of the evaluated course that would overlap a linked course: a
// course of 2 places evaluated, linked courses in day 1.
TEST(TContexteContraintesCours, TheLinkedCoursesWeeks) {
  TModelePlacement m = ModeleDeTest();
  const std::uint32_t e = m.AjouterCours({.Duree = 2});
  // A linked course of 3 places at place 14 (position 4 of day 1).
  const std::uint32_t l = m.AjouterCours(
      {.Duree = 3, .Place = 14, .Etat = Pose, .DomaineCours = Hebdo::Intervalle(1, 5)});
  const std::uint32_t lienL = m.AjouterLien(l, GenreProfesseur, 6, Hebdo::Annee);
  // A placed parent whose children are linked to the teacher in some weeks.
  const std::uint32_t p = m.AjouterCours({.Duree = 4, .Parente = CoursParent, .Place = 20});
  const std::uint32_t f1 = m.AjouterCours(
      {.Duree = 1, .Parente = CoursFils, .CoursPere = p, .Place = 1, .DomaineCours = S({7})});
  const std::uint32_t f2 = m.AjouterCours(
      {.Duree = 1, .Parente = CoursFils, .CoursPere = p, .Place = 3, .DomaineCours = S({8})});
  const std::uint32_t lienF1 = m.AjouterLien(f1, GenreProfesseur, 6, S({7}));
  m.AjouterLien(f2, GenreProfesseur, 7, S({8}));
  m.Indexer();

  TContexteContraintesCours c(GrilleDeTest(), m, IndexAnnee);
  c.Cours = e;
  c.CoursPere = e;
  c.Genre = GenreProfesseur;
  c.Ressource = 6;
  EXPECT_FALSE(c.ChercherLien(lienL));  // no table yet
  c.CreerTableLiens();
  c.AjouterLien(l, lienL);
  c.AjouterLien(l, lienL);  // the key is unique
  EXPECT_EQ(c.TableLiens()->Nombre(), 1);
  ASSERT_TRUE(c.ChercherLien(lienL));
  std::vector<TSemaines> attendu(10, 0);
  for (int i = 3; i <= 6; ++i) attendu[static_cast<std::size_t>(i)] = Hebdo::Intervalle(1, 5);
  EXPECT_EQ(SemainesDuLien(c), attendu);
  // A parent is recorded under its own number with its children linked to
  // the teacher; a child is found through its parent's record.
  c.AjouterLien(p, lienF1);
  ASSERT_TRUE(c.ChercherLien(lienF1));
  std::vector<TSemaines> duPere(10, 0);
  duPere[0] = S({7});  // child 1 at place 21 (position 1): starts 0 and 1
  duPere[1] = S({7});
  EXPECT_EQ(SemainesDuLien(c), duPere);
  EXPECT_EQ(c.TableLiens()->Cle(1).Cours, p);
  EXPECT_FALSE(c.ChercherLien(0));
  EXPECT_TRUE(c.SemainesLien().empty());
  // Evaluating the parent: each of its children against the linked course,
  // shifted by the child's offset; the parent's own children are of its family.
  c.Cours = p;
  c.CoursPere = p;
  c.Parente = CoursParent;
  c.CreerTableLiens();
  c.AjouterLien(l, lienL);
  ASSERT_TRUE(c.ChercherLien(lienL));
  std::vector<TSemaines> pere(10, 0);
  // Child 1 (offset 1): starts 4 to 6, index - 1; child 2 (offset 3): index - 3.
  for (int i : {3, 4, 5, 1, 2, 3}) pere[static_cast<std::size_t>(i)] = Hebdo::Intervalle(1, 5);
  EXPECT_EQ(SemainesDuLien(c), pere);
  // The parent's own child is found under its own number, and overlaps nothing.
  c.CreerTableLiens();
  c.AjouterLien(f1, lienF1);
  ASSERT_TRUE(c.ChercherLien(lienF1));
  EXPECT_EQ(SemainesDuLien(c), std::vector<TSemaines>(10, 0));
  // In a replacement, a linked course counts only when it holds the resource.
  c.Cours = e;
  c.CoursPere = e;
  c.Parente = CoursSimple;
  c.Drapeaux = RemplacementRessource;
  c.Ressource = 99;
  c.CreerTableLiens();
  c.AjouterLien(l, lienL);
  ASSERT_TRUE(c.ChercherLien(lienL));
  EXPECT_EQ(SemainesDuLien(c), std::vector<TSemaines>(10, 0));
  c.DetruireTableLiens();
  EXPECT_FALSE(c.TableLiensExiste());
  EXPECT_FALSE(c.ChercherLien(lienL));
}

TEST(TContexteContraintesCours, AParentOfEveryWeekMeetsACourseOfOneHalfThroughItsWeeklyChild) {
  TModelePlacement m = ModeleDeTest();
  const std::uint32_t p =
      m.AjouterCours({.Duree = 2, .Periode = SemaineAB, .Parente = CoursParent});
  const std::uint32_t fa = m.AjouterCours(
      {.Duree = 1, .Periode = SemaineA, .Parente = CoursFils, .CoursPere = p, .Place = 0});
  const std::uint32_t fab = m.AjouterCours(
      {.Duree = 1, .Periode = SemaineAB, .Parente = CoursFils, .CoursPere = p, .Place = 1});
  const std::uint32_t l =
      m.AjouterCours({.Duree = 1, .Periode = SemaineB, .Place = 5, .DomaineCours = S({2})});
  const std::uint32_t lien = m.AjouterLien(l, GenreClasse, 1, Hebdo::Annee);
  m.AjouterLien(fa, GenreClasse, 1, Hebdo::Annee);
  m.AjouterLien(fab, GenreClasse, 1, Hebdo::Annee);
  m.Indexer();
  TContexteContraintesCours c(GrilleDeTest(), m, IndexAnnee);
  c.Cours = p;
  c.CoursPere = p;
  c.CreerTableLiens();
  c.AjouterLien(l, lien);
  ASSERT_TRUE(c.ChercherLien(lien));
  // Only the weekly child meets the course of weeks B: start 5 - 1 = 4.
  std::vector<TSemaines> attendu(10, 0);
  attendu[4] = S({2});
  EXPECT_EQ(SemainesDuLien(c), attendu);
}

TEST(Ensemble256, MembersAndCount) {
  TEnsemble256 a;
  for (int i : {0, 63, 64, 200, 255, 256, -1}) Ensemble256::Inclure(a, i);
  EXPECT_EQ(Ensemble256::Cardinal(a), 5);
  EXPECT_TRUE(Ensemble256::Contient(a, 64));
  EXPECT_FALSE(Ensemble256::Contient(a, 256));
  Ensemble256::Exclure(a, 63);
  Ensemble256::Exclure(a, 300);
  EXPECT_EQ(Ensemble256::Cardinal(a), 4);
  TEnsemble256 b;
  Ensemble256::Inclure(b, 0);
  Ensemble256::Inclure(b, 100);
  TEnsemble256 u = a;
  Ensemble256::Unir(u, b);
  EXPECT_EQ(Ensemble256::Cardinal(u), 5);
  Ensemble256::Soustraire(u, b);
  EXPECT_EQ(Ensemble256::Cardinal(u), 3);
  EXPECT_FALSE(Ensemble256::Contient(u, 0));
  EXPECT_TRUE(Ensemble256::Contient(u, 255));
}

}  // namespace
}  // namespace zem
