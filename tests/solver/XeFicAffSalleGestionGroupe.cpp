// The room-group display over a generated collège whose courses are placed:
// the members of the group with a row for each room it lacks first, the
// free rooms, rooms added at a row or at the end, refused beyond the group's
// occurrences, removed with the others renumbered, members and priorities
// moved by the arrows, and the distribution of the group's courses among its
// rooms, refused while the enclosing group still has courses to distribute.
// Every change leaves every table's check holding and the journal takes it
// back. With ZEM_CAPTURES naming a folder, pictures of the display are
// written there.

#include <gtest/gtest.h>

#include <QLabel>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "CapturesFenetres.h"
#include "app/noyau/WinAffichage.h"
#include "generateur/Generateur.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationSalles.h"
#include "model/resources/WinSalle.h"
#include "solver/base/WinAffSalleGestionGroupe.h"
#include "solver/control/affichages/FicAffSalleGestionGroupe.h"
#include "solver/modele/Semaines.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "support/ApplicationEcrans.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {
namespace {

namespace RS = WinRelationSalles;
namespace L = WinRelationCoursRessource;
using TInfos = TInfosAffichageSalleGestionGroupe;

class GestionGroupeSalles : public ::testing::Test {
 protected:
  void SetUp() override {
    tests::ApplicationEcrans();
    std::string erreur;
    ASSERT_TRUE(generateur::College(base_, 60, false, &erreur)) << erreur;
    affichees_ = WinDomaine::SemainesSelectionnees;
    WinDomaine::SemainesSelectionnees = WinPreference::InfosBaseCourante().SemainesAnnee;
    groupe_ = Salle("Groupe d'essai", 3);
    for (const char* nom : {"Salle A", "Salle B", "Salle C", "Salle D", "Salle E"})
      salles_.push_back(Salle(nom, 1));
    // The room list shows its rooms as themselves, the group selected.
    TypeInfosListe& i = WinAffichage::InfosListe(6);
    i.ElementVersRessource = [](std::uint32_t e, std::uint32_t& n, std::uint32_t& g) {
      n = e;
      g = 6;
      return true;
    };
    Traces::ViderListe(i.Selection);
    Traces::InsererTrie(groupe_, i.Selection);
  }
  void TearDown() override {
    Traces::ViderListe(WinAffichage::InfosListe(6).Selection);
    WinDomaine::SemainesSelectionnees = affichees_;
    generateur::LibererCollege();
  }
  static std::uint32_t Salle(const char* nom, std::int32_t occurrences) {
    EXPECT_TRUE(WinSalle::CreerSalle(nom));
    const std::uint32_t s = WinSalle::Unite().NumeroCourant();
    if (occurrences > 1) {
      EXPECT_TRUE(WinSalle::Unite().Modifier(WinSalle::ChampNombreDOccurences, occurrences));
    }
    return s;
  }
  static void Occurrences(std::uint32_t salle, std::int32_t n) {
    ASSERT_TRUE(WinSalle::Unite().AllerA(salle));
    ASSERT_TRUE(WinSalle::Unite().Modifier(WinSalle::ChampNombreDOccurences, n));
  }
  void Membres(std::uint32_t groupe, std::vector<std::uint32_t> membres) {
    std::uint32_t rang = 0;
    for (const std::uint32_t m : membres) ASSERT_TRUE(RS::CreerRelationSalles(groupe, m, ++rang));
  }
  static std::vector<std::uint32_t> MembresParRang(std::uint32_t groupe) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> r;
    RS::ParcourirRelationsDuGroupeParRang(groupe, [&] {
      r.emplace_back(RS::Unite().Tampon()->Rang, RS::Unite().Tampon()->Salle);
      return false;
    });
    std::sort(r.begin(), r.end());
    std::vector<std::uint32_t> m;
    std::uint32_t attendu = 0;
    for (const auto& [rang, salle] : r) {
      EXPECT_EQ(rang, ++attendu) << "ranks 1 to n";
      m.push_back(salle);
    }
    return m;
  }
  // Placed simple courses of one room link moved onto the room: `nombre` of
  // them at one place and week when `ensemble`, else anywhere. Their links.
  std::vector<std::uint32_t> CoursSurLaSalle(std::uint32_t salle, std::size_t nombre, bool ensemble) {
    const TSemaines annee = Hebdo::DepuisDomaine(WinPreference::InfosBaseCourante().SemainesAnnee);
    std::map<std::int32_t, std::vector<std::pair<std::uint32_t, TSemaines>>> parPlace;
    std::vector<std::uint32_t> liens;
    for (const std::uint32_t c : base_.Cours) {
      if (!WinCours::AllerAuCours(c)) continue;
      const TCours k = *WinCours::Unite().Tampon();
      const auto salles = L::RelationsDuCours(c, L::Salle);
      if (k.Parente != 0 || k.Etat < 1 || k.Etat > 3 || salles.size() != 1) continue;
      L::Unite().AllerA(salles[0]);
      if (L::Unite().Tampon()->Ressource == salle) continue;
      const TSemaines w = Hebdo::DepuisDomaine(k.DomaineCours) & annee;
      if (w == 0) continue;
      if (!ensemble) {
        if (liens.size() < nombre) liens.push_back(salles[0]);
        continue;
      }
      auto& ici = parPlace[k.Place];
      if (ici.empty() || (ici.front().second & w) != 0) ici.emplace_back(salles[0], w);
    }
    if (ensemble)
      for (const auto& [place, ici] : parPlace)
        if (ici.size() >= nombre) {
          for (std::size_t i = 0; i < nombre; ++i) liens.push_back(ici[i].first);
          break;
        }
    EXPECT_EQ(liens.size(), nombre);
    for (const std::uint32_t l : liens) {
      EXPECT_TRUE(L::Unite().AllerA(l));
      EXPECT_TRUE(L::ModifierRessourceRelationCourante(salle, L::Salle));
    }
    return liens;
  }
  std::unique_ptr<TFicheAffSalleGestionGroupe> Fiche() {
    auto f = std::make_unique<TFicheAffSalleGestionGroupe>();
    f->PanneauPrincipal()->resize(723, 620);
    f->Entrer();
    return f;
  }
  static std::string Texte(const TXeCustomPanelTitre* p) { return p->GetCaption(); }
  // Rows selected as the user does: the list tells its selection.
  static void Choisir(TXeSkinListe* liste, std::vector<int> lignes) {
    liste->ViderSelection();
    for (const int l : lignes) liste->SelectionnerLigne(l);
    liste->SurSelection(*liste->ListeInterne());
  }

  generateur::TBaseGeneree base_;
  TypeDomaineHebdomadaire affichees_;
  std::uint32_t groupe_ = 0;
  std::vector<std::uint32_t> salles_;
};

TEST_F(GestionGroupeSalles, TheGroupShowsTheRoomsItLacksFirstAndTheRoomsThatCouldJoinIt) {
  // One member for three courses meeting at one place: two rooms lacking.
  ASSERT_NO_FATAL_FAILURE(Membres(groupe_, {salles_[0]}));
  CoursSurLaSalle(groupe_, 3, true);
  auto f = Fiche();
  TInfos* i = f->Infos();
  ASSERT_NE(i, nullptr);
  EXPECT_TRUE(f->PanelFenetreSalleGestionGroupe->isVisibleTo(f->PanelSalleGestionGroupe));
  EXPECT_EQ(i->MaxOccupation, 3);
  EXPECT_EQ(i->SallesManquantes, 2);
  ASSERT_EQ(i->SallesDuGroupe.size(), 3u);
  EXPECT_TRUE(i->EstLigneManquante(1));
  EXPECT_TRUE(i->EstLigneManquante(2));
  EXPECT_EQ(TInfos::Cle(i->SallesDuGroupe, 3), salles_[0]);
  EXPECT_EQ(f->ListeSallesDuGroupe->GetRowCount(), 4);
  // A group lacking rooms cannot be distributed.
  EXPECT_FALSE(f->BtnGenerer->isEnabled());
  EXPECT_EQ(Texte(f->LabelSallesDuGroupe), "Salles du groupe : 1 / 3");
  EXPECT_NE(Texte(f->PanelNomGroupe).find("groupe de 3 salles"), std::string::npos);
  // The rooms outside any group are offered, in name order; the member, the
  // group itself and the default room are not.
  std::vector<std::uint32_t> libres;
  for (const TLigneGroupeSalles& l : i->SallesTotalementLibres) libres.push_back(l.Cle);
  for (const std::uint32_t s : {salles_[1], salles_[2], salles_[3], salles_[4]})
    EXPECT_NE(std::find(libres.begin(), libres.end(), s), libres.end());
  for (const std::uint32_t s : {salles_[0], groupe_, WinSalle::NumeroSalleParDefaut()})
    EXPECT_EQ(std::find(libres.begin(), libres.end(), s), libres.end());
  EXPECT_TRUE(std::is_sorted(i->SallesTotalementLibres.begin(), i->SallesTotalementLibres.end(),
                             [](const auto& a, const auto& b) { return a.Ordre < b.Ordre; }));
  tests::CapturerFenetre(f->PanelSalleGestionGroupe, "gestion-groupe-manquantes.png");

  // A single room, or no selection, leaves only the request to select a group.
  Traces::ViderListe(WinAffichage::InfosListe(6).Selection);
  Traces::InsererTrie(salles_[1], WinAffichage::InfosListe(6).Selection);
  f->Actualiser(0);
  EXPECT_EQ(f->Infos(), nullptr);
  EXPECT_FALSE(f->PanelFenetreSalleGestionGroupe->isVisibleTo(f->PanelSalleGestionGroupe));
  EXPECT_TRUE(f->LabelDoitSelectionnerGroupeSalle->isVisibleTo(f->PanelSalleGestionGroupe));
}

TEST_F(GestionGroupeSalles, RoomsAreAddedAtARowOrAtTheEndAndRemovedWithTheOthersRenumbered) {
  ASSERT_NO_FATAL_FAILURE(Occurrences(groupe_, 6));
  ASSERT_NO_FATAL_FAILURE(Membres(groupe_, {salles_[0], salles_[1], salles_[2]}));
  const auto [a, b, c, d, e] = std::tuple(salles_[0], salles_[1], salles_[2], salles_[3], salles_[4]);
  auto f = Fiche();
  Xi::TJournal journal;
  {
    // Two rooms dropped on the second row come before the former second and
    // third members.
    EXPECT_EQ(f->Infos()->AjouterSalles({e, d}, 2), 0);
    EXPECT_EQ(MembresParRang(groupe_), (std::vector<std::uint32_t>{a, d, e, b, c}));
    EXPECT_TRUE(generateur::TablesIncorrectes().empty());
    journal.Annuler();
  }
  EXPECT_EQ(MembresParRang(groupe_), (std::vector<std::uint32_t>{a, b, c}));
  f->Actualiser(0);

  // "<<" adds the rooms selected at the end; ">>" removes the members selected.
  Xi::TJournal journal2;
  const int ligneD = TInfos::Ligne(f->Infos()->SallesTotalementLibres, d);
  ASSERT_GT(ligneD, 0);
  Choisir(f->ListeSallesTotales, {ligneD});
  EXPECT_TRUE(f->BtnAjouterSalleTotale->isEnabled());
  f->BtnAjouterSalleTotale->click();
  EXPECT_EQ(MembresParRang(groupe_), (std::vector<std::uint32_t>{a, b, c, d}));
  EXPECT_EQ(TInfos::Ligne(f->Infos()->SallesTotalementLibres, d), 0);
  EXPECT_EQ(Texte(f->LabelSallesDuGroupe), "Salles du groupe : 4 / 6");
  Choisir(f->ListeSallesDuGroupe, {TInfos::Ligne(f->Infos()->SallesDuGroupe, b)});
  EXPECT_TRUE(f->BtnSupprimerSalleTotale->isEnabled());
  f->BtnSupprimerSalleTotale->click();
  EXPECT_EQ(MembresParRang(groupe_), (std::vector<std::uint32_t>{a, c, d}));
  EXPECT_NE(TInfos::Ligne(f->Infos()->SallesTotalementLibres, b), 0);
  EXPECT_TRUE(generateur::TablesIncorrectes().empty());

  // Beyond the group's occurrences nothing is added and the user is told.
  ASSERT_NO_FATAL_FAILURE(Occurrences(groupe_, 3));
  f->Actualiser(0);
  {
    tests::ReponsesScriptees reponses;
    reponses.Repondre(mrOk);
    Choisir(f->ListeSallesTotales, {TInfos::Ligne(f->Infos()->SallesTotalementLibres, e)});
    f->AjouterSelection(f->ListeSallesTotales);
    ASSERT_EQ(reponses.Messages().size(), 1u);
    EXPECT_NE(reponses.Messages()[0].Texte.find("Ajout impossible"), std::string::npos);
  }
  EXPECT_EQ(MembresParRang(groupe_), (std::vector<std::uint32_t>{a, c, d}));
  journal2.Annuler();
  EXPECT_EQ(MembresParRang(groupe_), (std::vector<std::uint32_t>{a, b, c}));
}

TEST_F(GestionGroupeSalles, RoomsWhoseCoursesFitArePartlyOccupiedAndThoseOverfillingTheGroupRefused) {
  // Three courses of the group meet at one place: it cannot have fewer occurrences.
  const std::vector<std::uint32_t> liens = CoursSurLaSalle(groupe_, 3, true);
  ASSERT_EQ(liens.size(), 3u);
  const WinSalle::TVerdictOccurences v = WinSalle::VerifierNombreDOccurencesSalle(groupe_, 2);
  EXPECT_EQ(v.Verdict, 7);
  EXPECT_EQ(v.Limite, 3);
  // Two of them go to rooms B and C, outside the group, now of two occurrences.
  const auto [b, c, d] = std::tuple(salles_[1], salles_[2], salles_[3]);
  for (const auto& [lien, salle] : {std::pair{liens[1], b}, std::pair{liens[2], c}}) {
    ASSERT_TRUE(L::Unite().AllerA(lien));
    ASSERT_TRUE(L::ModifierRessourceRelationCourante(salle, L::Salle));
  }
  ASSERT_NO_FATAL_FAILURE(Occurrences(groupe_, 2));
  auto f = Fiche();
  TInfos* i = f->Infos();
  ASSERT_NE(i, nullptr);
  EXPECT_EQ(i->MaxOccupation, 1);
  // B or C alone fits the group's two occurrences but raises its busiest
  // place; D has no course.
  for (const std::uint32_t s : {b, c}) {
    EXPECT_NE(TInfos::Ligne(i->SallesPartiellementOccupees, s), 0);
    EXPECT_EQ(TInfos::Ligne(i->SallesTotalementLibres, s), 0);
    EXPECT_TRUE(RS::EstSalleCompatibleAvecGroupe(groupe_, s));
  }
  EXPECT_NE(TInfos::Ligne(i->SallesTotalementLibres, d), 0);
  EXPECT_EQ(TInfos::Ligne(i->SallesPartiellementOccupees, d), 0);

  // Together they would need three: the second is refused and the user told.
  Xi::TJournal journal;
  {
    tests::ReponsesScriptees reponses;
    reponses.Repondre(mrOk);
    Choisir(f->ListeSallesPartielles, {TInfos::Ligne(i->SallesPartiellementOccupees, b),
                                       TInfos::Ligne(i->SallesPartiellementOccupees, c)});
    f->AjouterSelection(f->ListeSallesPartielles);
    ASSERT_EQ(reponses.Messages().size(), 1u);
    EXPECT_NE(reponses.Messages()[0].Texte.find("1 salle(s) sur 2"), std::string::npos);
  }
  EXPECT_EQ(MembresParRang(groupe_), (std::vector<std::uint32_t>{b}));
  EXPECT_FALSE(RS::EstSalleCompatibleAvecGroupe(groupe_, c));
  EXPECT_EQ(TInfos::Ligne(f->Infos()->SallesPartiellementOccupees, c), 0);
  EXPECT_EQ(TInfos::Ligne(f->Infos()->SallesTotalementLibres, c), 0);
  EXPECT_TRUE(generateur::TablesIncorrectes().empty());
  journal.Annuler();
  EXPECT_TRUE(MembresParRang(groupe_).empty());
}

TEST_F(GestionGroupeSalles, TheArrowsMoveTheSelectedMembersAndPriorities) {
  ASSERT_NO_FATAL_FAILURE(Occurrences(groupe_, 3));
  ASSERT_NO_FATAL_FAILURE(Membres(groupe_, {salles_[0], salles_[1], salles_[2]}));
  const auto [a, b, c] = std::tuple(salles_[0], salles_[1], salles_[2]);
  CoursSurLaSalle(groupe_, 4, false);
  auto f = Fiche();
  Xi::TJournal journal;
  // B and C selected move up together past A; then only down is possible.
  Choisir(f->ListeSallesDuGroupe, {2, 3});
  EXPECT_TRUE(f->FlecheHautSalles->isEnabled());
  EXPECT_FALSE(f->FlecheBasSalles->isEnabled());
  f->FlecheHautSalles->click();
  EXPECT_EQ(MembresParRang(groupe_), (std::vector<std::uint32_t>{b, c, a}));
  EXPECT_EQ(f->ListeSallesDuGroupe->NombreLignesSelectionnees(), 2);
  EXPECT_FALSE(f->FlecheHautSalles->isEnabled());
  EXPECT_TRUE(f->FlecheBasSalles->isEnabled());
  // Dropped before the third row: A stays last, C goes first.
  f->Infos()->DeplacerSalles(TInfos::VersCible, {2}, 1);
  EXPECT_EQ(MembresParRang(groupe_), (std::vector<std::uint32_t>{c, b, a}));

  // The priorities of the teachers: the second moved up comes first.
  const std::vector<std::uint32_t> avant = f->Infos()->ListePrioritaire();
  ASSERT_GE(avant.size(), 2u);
  Choisir(f->ListePriorite, {2});
  EXPECT_TRUE(f->FlecheHautPriorites->isEnabled());
  f->FlecheHautPriorites->click();
  std::vector<std::uint32_t> attendu = avant;
  std::swap(attendu[0], attendu[1]);
  EXPECT_EQ(f->Infos()->ListePrioritaire(), attendu);
  // Read again from the table, the order holds.
  f->Actualiser(0);
  EXPECT_EQ(f->Infos()->ListePrioritaire(), attendu);
  EXPECT_TRUE(generateur::TablesIncorrectes().empty());
  journal.Annuler();
  EXPECT_EQ(MembresParRang(groupe_), (std::vector<std::uint32_t>{a, b, c}));
}

TEST_F(GestionGroupeSalles, TheDistributionGivesTheCoursesTheRoomsOrWaitsForTheEnclosingGroup) {
  ASSERT_NO_FATAL_FAILURE(Occurrences(groupe_, 2));
  ASSERT_NO_FATAL_FAILURE(Membres(groupe_, {salles_[0], salles_[1]}));
  std::vector<std::uint32_t> cours;
  for (const std::uint32_t l : CoursSurLaSalle(groupe_, 3, false)) {
    ASSERT_TRUE(L::Unite().AllerA(l));
    cours.push_back(L::Unite().Tampon()->Cours);
  }
  auto f = Fiche();
  ASSERT_TRUE(f->BtnGenerer->isEnabled());
  tests::CapturerFenetre(f->PanelSalleGestionGroupe, "gestion-groupe.png");

  // A group that holds this one and still has its own courses goes first.
  const std::uint32_t englobant = Salle("Bâtiment", 4);
  ASSERT_NO_FATAL_FAILURE(Membres(englobant, {groupe_}));
  {
    Xi::TJournal journal;
    CoursSurLaSalle(englobant, 1, false);
    tests::ReponsesScriptees reponses;
    reponses.Repondre(mrOk);
    f->BtnGenererClick();
    ASSERT_EQ(reponses.Messages().size(), 1u);
    EXPECT_EQ(reponses.Messages()[0].Texte,
              "Avant de répartir les cours du groupe Groupe d'essai, répartissez ceux du groupe "
              "Bâtiment qui le contient.");
    journal.Annuler();
  }

  // Confirmed, every course of the group ends on one of its rooms.
  tests::ReponsesScriptees reponses;
  reponses.Repondre(mrYes).Repondre(mrOk);
  tests::PatiencesScriptees patiences;
  f->BtnGenererClick();
  ASSERT_EQ(reponses.Messages().size(), 2u);
  EXPECT_NE(reponses.Messages()[0].Texte.find("Voulez-vous répartir les cours du groupe Groupe d'essai"),
            std::string::npos);
  EXPECT_EQ(reponses.Messages()[1].Texte, "La répartition est terminée.");
  for (const std::uint32_t c : cours)
    for (const std::uint32_t x : L::RelationsDuCours(c, L::Salle)) {
      ASSERT_TRUE(L::Unite().AllerA(x));
      const std::uint32_t salle = L::Unite().Tampon()->Ressource;
      EXPECT_TRUE(salle == salles_[0] || salle == salles_[1]) << "course " << c << ": " << salle;
    }
  EXPECT_TRUE(generateur::TablesIncorrectes().empty());
}

}  // namespace
}  // namespace zem
