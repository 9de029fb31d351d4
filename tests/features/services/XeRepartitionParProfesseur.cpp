// The distribution by teacher on the offscreen platform: the grouping
// buttons follow the selection, and grouping then taking out of the group
// change the grid's lines.

#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "model/repartition/WinAffRepartition.h"
#include "model/resources/WinProfesseur.h"
#include "store/Traces.h"
#include "ui/controls/ChaineQt.h"
#include "model/services/WinRelationProfMatiere.h"
#include "model/services/WinRelationProfsIncompatibles.h"
#include "framework/Traduction.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinNiveau.h"
#include "model/resources/WinDiscipline.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinCustomFicheListe.h"
#include "ui/lists/WinTri.h"
#include "ui/resources/teachers/WinAffProfesseur.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/skin/XebsSkinEdit.h"
#include "model/services/WinRelationServiceRepartCours.h"
#include "model/repartition/WinServiceRepartitionConstruction.h"
#include "features/services/affichages/FicAffCoursServiceRepart.h"
#include "features/services/affichages/FicAffRepartitionParProfesseur.h"
#include "features/services/selection/FicLstSelection.h"
#include "model/relations/WinServiceRepartition.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/skin/XeBoiteDeDialogue.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinPanel.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XeCBRB.h"

namespace zem::tests {
namespace {

namespace AR = WinAffRepartition;

TEST(EcransRepartition, GroupingAndTakingOutFollowTheSelectionAndChangeTheGrid) {
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrOk);
  EcoleGrilles ecole;
  ecole.Cours(ecole.Maths, 2, AB, {{0, ecole.Dupont}, {2, ecole.c6A}});
  ecole.Cours(ecole.Francais, 2, AB, {{0, ecole.Martin}, {2, ecole.c6A}});
  QWidget hote;
  hote.resize(1100, 700);
  TFicheRepartitionParProfesseur f;
  f.Attacher(&hote);
  f.Entrer();
  TXeSkinListe& l = *f.ListeRegroupement;
  // The rows (from 1) of the head lines that are not cumulative.
  auto tetes = [&] {
    std::vector<int> v;
    const auto& lignes = f.Grille().Lignes();
    for (std::size_t i = 0; i < lignes.size(); ++i)
      if (lignes[i].EstPere && !lignes[i].EstCumul()) v.push_back(static_cast<int>(i) + 1);
    return v;
  };
  auto choisir = [&](const std::vector<int>& rangs) {
    l.ViderSelection();
    for (int r : rangs) l.SelectionnerLigne(r);
    l.SurSelection(*l.ListeInterne());
  };
  const std::vector<int> avant = tetes();
  ASSERT_EQ(avant.size(), 2u);
  EXPECT_FALSE(f.BtnRegrouperPour1Prof->isEnabled());
  choisir(avant);
  EXPECT_TRUE(f.BtnRegrouperPour1Prof->isEnabled());
  EXPECT_FALSE(f.BtnEnleverduregroupement->isEnabled());
  f.BtnRegrouperPour1Prof->click();
  // One head line, its two children under it, selected still.
  const std::vector<int> apres = tetes();
  ASSERT_EQ(apres.size(), 1u);
  const auto& lignes = f.Grille().Lignes();
  const std::uint32_t tete = lignes[static_cast<std::size_t>(apres[0] - 1)].Service;
  std::vector<int> fils;
  for (std::size_t i = 0; i < lignes.size(); ++i)
    if (!lignes[i].EstPere && lignes[i].NumeroServicePere == tete) fils.push_back(static_cast<int>(i) + 1);
  ASSERT_EQ(fils.size(), 2u);
  choisir({fils[0]});
  EXPECT_TRUE(f.BtnEnleverduregroupement->isEnabled());
  f.BtnEnleverduregroupement->click();
  // The last child came out with it: no group of one is left.
  EXPECT_EQ(tetes().size(), 2u);
  EXPECT_FALSE(WinServiceRepartition::ExisteServiceRepartition(tete));
  f.Sortir();
}

// The button over the scroll bar hides the cumulative lines and shows them
// again, its hint saying what the next click does, the selection kept; the
// expand button folds every group and unfolds them again.
TEST(EcransRepartition, TheGridsButtonsFoldTheGroupsAndHideTheCumulativeLines) {
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrOk);
  EcoleGrilles ecole;
  ecole.Cours(ecole.Maths, 2, AB, {{0, ecole.Dupont}, {2, ecole.c6A}});
  ecole.Cours(ecole.Francais, 2, AB, {{0, ecole.Martin}, {2, ecole.c6A}});
  ecole.Cours(ecole.Maths, 1, AB, {{0, ecole.Dupont}, {2, ecole.c6A}});
  const bool cumulAvant = AR::AfficherLignesCumul, deployeesAvant = AR::LignesDeployees;
  AR::AfficherLignesCumul = true;
  AR::LignesDeployees = true;
  QWidget hote;
  hote.resize(1100, 700);
  TFicheRepartitionParProfesseur f;
  f.Attacher(&hote);
  f.Entrer();
  TXeSkinListe& l = *f.ListeRegroupement;
  struct TCompte {
    int tetes = 0, fils = 0, cumuls = 0;
  };
  auto compter = [&] {
    TCompte c;
    const auto& lignes = f.Grille().Lignes();
    for (std::int32_t i = 0; i < f.Grille().NombreVisibles(); ++i) {
      const AR::TLigne& x = lignes[static_cast<std::size_t>(i)];
      if (x.EstCumul())
        ++c.cumuls;
      else if (x.EstPere)
        ++c.tetes;
      else
        ++c.fils;
    }
    return c;
  };
  // Every service grouped under one head.
  const int services = compter().tetes;
  ASSERT_GE(services, 2);
  l.ViderSelection();
  for (std::size_t i = 0; i < f.Grille().Lignes().size(); ++i)
    if (f.Grille().Lignes()[i].EstPere && !f.Grille().Lignes()[i].EstCumul())
      l.SelectionnerLigne(static_cast<int>(i) + 1);
  l.SurSelection(*l.ListeInterne());
  f.BtnRegrouperPour1Prof->click();
  const TCompte deployee = compter();
  ASSERT_EQ(deployee.fils, services);
  ASSERT_GE(deployee.cumuls, 1);
  const std::vector<std::uint32_t> choisis = f.ServicesSelectionnes();
  ASSERT_FALSE(choisis.empty());

  ASSERT_NE(f.BoutonCumul, nullptr);
  EXPECT_EQ(DepuisQString(f.BoutonCumul->toolTip()),
            Traduction::Traduire("FicAffRepartitionParProfesseurMasquerLignesCumul"));
  f.BoutonCumul->click();
  EXPECT_FALSE(AR::AfficherLignesCumul);
  EXPECT_EQ(compter().cumuls, 0);
  EXPECT_EQ(compter().fils, services);
  EXPECT_EQ(DepuisQString(f.BoutonCumul->toolTip()),
            Traduction::Traduire("FicAffRepartitionParProfesseurAfficherLignesCumul"));
  EXPECT_EQ(f.ServicesSelectionnes(), choisis);
  f.BoutonCumul->click();
  EXPECT_EQ(compter().cumuls, deployee.cumuls);
  ASSERT_NE(l.BoutonDeploiement(), nullptr);
  l.BoutonDeploiement()->click();
  EXPECT_FALSE(AR::LignesDeployees);
  EXPECT_EQ(compter().fils, 0);
  EXPECT_EQ(compter().tetes, deployee.tetes);
  l.BoutonDeploiement()->click();
  EXPECT_EQ(compter().fils, services);

  f.Sortir();
  AR::AfficherLignesCumul = cumulAvant;
  AR::LignesDeployees = deployeesAvant;
}

// The teacher chosen for the selected services is the program's selection
// list: "Aucun" first, every teacher with his balance (the filters off),
// the filters as boxes that fill it again, Valider only with a row chosen.
// Validated and confirmed, the teacher becomes the proposed teacher of the
// service, which is locked; answered No, or cancelled, or left for another
// window, nothing changes.
TEST(EcransRepartition, TheTeacherChoiceIsTheSelectionListAndGivesTheServices) {
  EcoleGrilles ecole;
  ecole.Cours(ecole.Maths, 2, AB, {{0, ecole.Dupont}, {2, ecole.c6A}});
  // Martin brings nothing and may take no overtime: he has no free hour.
  ASSERT_TRUE(WinProfesseur::Unite().AllerA(ecole.Martin));
  WinProfesseur::Unite().Tampon()->QuotiteService = 0;
  WinProfesseur::Unite().Tampon()->MaxHeuresServices = 0;
  ASSERT_TRUE(Xi::Modifier(WinProfesseur::Unite().Handle()));
  QWidget hote;
  hote.resize(1100, 700);
  TFicheRepartitionParProfesseur f;
  f.Attacher(&hote);
  f.Entrer();
  AR::FiltreDiscipline = AR::FiltreMatieres = AR::FiltreLibres = false;
  TXeSkinListe& grille = *f.ListeRegroupement;
  std::uint32_t service = 0;
  for (std::size_t i = 0; i < f.Grille().Lignes().size(); ++i)
    if (const AR::TLigne& x = f.Grille().Lignes()[i]; x.EstPere && !x.EstCumul()) {
      grille.ViderSelection();
      grille.SelectionnerLigne(static_cast<int>(i) + 1);
      grille.SurSelection(*grille.ListeInterne());
      service = x.Service;
    }
  ASSERT_NE(service, 0u);
  ASSERT_EQ(f.ServicesSelectionnes(), std::vector<std::uint32_t>{service});
  const auto propose = [&] { return WinServiceRepartition::Unite().Valeur(service, &TServiceRepartition::Professeur); };

  enum class Fin { Valider, Annuler, Cachee };
  struct Cas {
    Fin fin;
    std::int32_t confirmation;  // 0: none asked
    bool donne;
  };
  const Cas cas[] = {{Fin::Valider, mrNo, false}, {Fin::Annuler, 0, false}, {Fin::Cachee, 0, false},
                     {Fin::Valider, mrYes, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.fin));
    ReponsesScriptees reponses;
    if (c.confirmation) reponses.Repondre(c.confirmation);
    QWidget autre;
    bool vu = false;
    QTimer::singleShot(0, [&] {
      TFicheListeSelection* l = FicLstSelection::Instance();
      ASSERT_NE(l, nullptr);
      vu = true;
      EXPECT_EQ(l->objectName(), QStringLiteral("FicheListeSelection"));
      EXPECT_EQ(l->Caption(), Traduction::Traduire("FicLstSelectionSelectionnez"));
      const auto& lignes = l->Lignes();
      ASSERT_GE(lignes.size(), 3u);
      EXPECT_EQ(lignes[0].Nom, Traduction::Traduire("FicLstSelectionAucun"));
      EXPECT_EQ(l->ListeSelection->GetRowCount(), static_cast<int>(lignes.size()) + 1);
      EXPECT_EQ(l->Filtres.size(), 3u);
      EXPECT_TRUE(l->MemoCommentaire->isVisible()) << "one discipline in all";
      EXPECT_FALSE(l->BtnValider->isEnabled());
      EXPECT_FALSE(l->ListeSelection->GetZemOptions().Contient(SansSelection)) << "a click chooses a row";
      // The free teachers' box fills the list again: Martin, who brings
      // nothing, is gone.
      const auto rangDe = [&](std::uint32_t p) {
        for (std::size_t i = 0; i < l->Lignes().size(); ++i)
          if (l->Lignes()[i].Numero == p) return static_cast<int>(i) + 1;
        return 0;
      };
      ASSERT_NE(rangDe(ecole.Martin), 0);
      l->Filtres[2]->SetChecked(true);
      EXPECT_TRUE(AR::FiltreLibres);
      EXPECT_EQ(rangDe(ecole.Martin), 0);
      l->Filtres[2]->SetChecked(false);
      l->ListeSelection->grab();  // every cell painted without a fault
      switch (c.fin) {
        case Fin::Valider:
          l->ListeSelection->SelectionnerLigne(rangDe(ecole.Martin));
          l->ListeSelection->SurSelection(*l->ListeSelection->ListeInterne());
          EXPECT_TRUE(l->BtnValider->isEnabled());
          l->BtnValider->click();
          break;
        case Fin::Annuler: l->BtnAnnuler->click(); break;
        case Fin::Cachee: l->hide(); break;
      }
    });
    f.ChoisirProfesseur(true);
    EXPECT_TRUE(vu);
    EXPECT_EQ(FicLstSelection::Instance(), nullptr);
    EXPECT_EQ(reponses.MessagesAffiches().size(), c.confirmation ? 1u : 0u);
    EXPECT_EQ(propose() == ecole.Martin, c.donne);
  }
  EXPECT_EQ(WinServiceRepartition::Unite().Valeur(service, &TServiceRepartition::EtatService),
            WinServiceRepartition::VerrouilleRepart);
  AR::FiltreDiscipline = AR::FiltreMatieres = AR::FiltreLibres = true;
  f.Sortir();
}

// The list of a service's courses: a row per course link, the tick column
// only when choosing, clicks ticking and unticking in the order made, and
// the texts of a row (classes once each, the teacher, the time carried).
TEST(EcransRepartition, TheCoursesOfAServiceAreListedAndTicked) {
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrOk);
  EcoleGrilles ecole;
  // Two courses of Dupont in 6A: one service of two courses.
  const std::uint32_t c1 = ecole.Cours(ecole.Maths, 2, AB, {{0, ecole.Dupont}, {2, ecole.c6A}});
  const std::uint32_t c2 = ecole.Cours(ecole.Maths, 2, AB, {{0, ecole.Dupont}, {2, ecole.c6A}});
  WinServiceRepartition::MettreAJourRepartition();
  std::uint32_t service = 0;
  WinRelationServiceRepartCours::ParcourirServicesDuCours(c1, [&] {
    service = WinServiceRepartition::Unite().NumeroCourant();
    return true;
  });
  ASSERT_NE(service, 0u);
  const std::vector<std::uint32_t> liens = AR::LiensCoursDuService(service);
  ASSERT_EQ(liens.size(), 2u);
  for (bool avecSelection : {false, true}) {
    SCOPED_TRACE(avecSelection);
    TXeSkinBoiteDeDialogue d(nullptr, {XeBCancel, XeBOK}, "",
                             TXeSkinBoiteDeDialogue::FabriqueDe<TCadreListeCoursServicerepart>(), Habillage(0));
    auto* cadre = dynamic_cast<TCadreListeCoursServicerepart*>(d.Cadre());
    ASSERT_NE(cadre, nullptr);
    cadre->Remplir(service, avecSelection);
    EXPECT_EQ(cadre->Relations, liens);
    TXeSkinListe& l = *cadre->FListeCours;
    EXPECT_EQ(l.GetRowCount(), 3);
    EXPECT_EQ(l.ColonneAfficheeParNom("ColSelection"), avecSelection);
    EXPECT_FALSE(l.ColonneAfficheeParNom("ColPonderation")) << "no course has a weighting of its own";
    EXPECT_GE(d.ClientWidth(), l.LargeurNecessaire());
    cadre->Basculer(2);
    cadre->Basculer(1);
    cadre->Basculer(2);
    cadre->Basculer(3);  // no such row
    std::vector<std::uint32_t> choisis{99};
    cadre->RecupererSelection(choisis);
    EXPECT_EQ(choisis, std::vector<std::uint32_t>{liens[0]});
    l.grab();  // every cell painted without a fault
  }
  EXPECT_EQ(AR::TexteClassesDuCours(c2), "6A");
  EXPECT_EQ(AR::BesoinsDuLien(liens[0]) + AR::BesoinsDuLien(liens[1]),
            WinServiceRepartition::Unite().Valeur(service, &TServiceRepartition::DureeService));
  EXPECT_NE(AR::TexteProfesseurDuLien(liens[0]).find("Dupont"), std::string::npos);
  EXPECT_EQ(AR::BesoinsDuLien(0), -1);
}

}  // namespace
}  // namespace zem::tests

namespace zem::tests {
namespace {

// The preferences of the teachers selected beside the grid: what the
// selected teachers share, the memos over the lists' free part, adding
// from the choice, switching main and optional, a priority chosen, a pair
// asked about then made, a row taken away.
TEST(EcransRepartition, ThePreferencesFollowTheSelectedTeachersAndChangeForAllOfThem) {
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrYes);
  EcoleGrilles ecole;
  ecole.Cours(ecole.Maths, 2, AB, {{0, ecole.Dupont}, {2, ecole.c6A}});
  ecole.Cours(ecole.Francais, 2, AB, {{0, ecole.Martin}, {2, ecole.c6A}});
  auto& services = WinAffRessource::ServicesModification;
  const auto ancien = services;
  std::vector<std::uint32_t> lignesChoisies;
  std::uint32_t ligneChoisie = 0;
  std::vector<std::string> titres;
  services.ChoisirPlusieurs = [&](const WinAffRessource::TChoixParametre& c) {
    titres.push_back(c.Titre);
    return lignesChoisies;
  };
  services.Choisir = [&](const WinAffRessource::TChoixParametre& c) {
    titres.push_back(c.Titre);
    return ligneChoisie;
  };
  QWidget hote;
  hote.resize(1100, 700);
  TFicheRepartitionParProfesseur f;
  f.Attacher(&hote);
  // Entering builds the services and the teachers' subjects and levels
  // from the courses: maths for Dupont, French for Martin.
  f.Entrer();
  f.PanelRepartitionParProfesseur->resize(1100, 700);
  f.Actualiser(0);
  // A level made now, which no teacher has.
  ASSERT_TRUE(WinNiveau::CreerNiveau("Niveau neuf"));
  const std::uint32_t sixieme = WinNiveau::Unite().NumeroCourant();
  // The services given to the teachers of their courses.
  for (const auto& l : f.Grille().Lignes())
    if (l.Service && WinServiceRepartition::Unite().AllerA(l.Service)) {
      auto* s = WinServiceRepartition::Unite().Tampon();
      s->Professeur = l.Matiere == ecole.Maths ? ecole.Dupont : ecole.Martin;
      ASSERT_TRUE(Xi::Modifier(WinServiceRepartition::Unite().Handle()));
    }
  const auto rangDe = [&](std::uint32_t p) {
    const auto& v = f.Professeurs();
    return static_cast<int>(std::find(v.begin(), v.end(), p) - v.begin()) + 1;
  };
  const auto choisir = [&](const std::vector<std::uint32_t>& profs) {
    f.ListeDesProfesseurs->ViderSelection();
    for (std::uint32_t p : profs) f.ListeDesProfesseurs->SelectionnerLigne(rangDe(p));
    f.ListeDesProfesseurs->SurSelection(*f.ListeDesProfesseurs->ListeInterne());
  };
  // Nothing selected: empty lists, the memos ask for a selection, no add.
  choisir({});
  EXPECT_TRUE(f.LignesMatieres().empty());
  EXPECT_FALSE(f.MemoMatiere->isHidden());
  EXPECT_EQ(f.MemoMatiere->Text(), Traduction::Traduire("FicAffRepartitionParProfesseurMemoMatiereSansSelection"));
  f.AjouterMatieres();
  EXPECT_TRUE(titres.empty());
  // Dupont and Martin: each subject for one of them only.
  choisir({ecole.Dupont, ecole.Martin});
  EXPECT_EQ(f.ProfesseursSelectionnes().size(), 2u);
  EXPECT_EQ(f.MemoMatiere->Text(), Traduction::Traduire("FicAffRepartitionParProfesseurMemoMatiere"));
  ASSERT_EQ(f.LignesMatieres().size(), 2u);
  for (const auto& l : f.LignesMatieres()) EXPECT_EQ(l.NombreProfesseurs, 1);
  const std::size_t niveauxAvant = f.LignesNiveaux().size();
  // French added to both, chosen by its row in the subjects' label order.
  std::vector<std::uint32_t> matieres;
  WinMatiere::Unite().Parcourir(WinMatiere::IndexLibelleCode, [&] {
    if (!WinMatiere::EstMatiereParDefaut()) matieres.push_back(WinMatiere::Unite().NumeroCourant());
    return false;
  });
  const auto rangFrancais = std::find(matieres.begin(), matieres.end(), ecole.Francais) - matieres.begin() + 1;
  lignesChoisies = {static_cast<std::uint32_t>(rangFrancais)};
  f.AjouterMatieres();
  ASSERT_EQ(f.LignesMatieres().size(), 2u);
  for (const auto& l : f.LignesMatieres())
    if (l.Matiere == ecole.Francais) {
      EXPECT_EQ(l.NombreProfesseurs, 2);
      EXPECT_EQ(l.StatutMatiere, 0);
    }
  // French made optional for both from its first cell.
  int ligneFrancais = 0;
  for (std::size_t i = 0; i < f.LignesMatieres().size(); ++i)
    if (f.LignesMatieres()[i].Matiere == ecole.Francais) ligneFrancais = static_cast<int>(i) + 1;
  f.EditerPreference(f.ListeMatieres, 1, ligneFrancais);
  for (const auto& l : f.LignesMatieres())
    if (l.Matiere == ecole.Francais) {
      EXPECT_EQ(l.StatutMatiere, 1);
    }
  // The new level given at priority 1 (chosen by its row in the levels'
  // label order), then 3 chosen from its priority cell.
  std::uint32_t rangNiveau = 0, rang = 0;
  WinNiveau::Unite().Parcourir(WinNiveau::IndexLibelle, [&] {
    ++rang;
    if (WinNiveau::Unite().NumeroCourant() == sixieme) rangNiveau = rang;
    return false;
  });
  lignesChoisies = {rangNiveau};
  f.AjouterNiveaux();
  ASSERT_EQ(f.LignesNiveaux().size(), niveauxAvant + 1);
  const auto ligneNiveau = [&] {
    for (std::size_t i = 0; i < f.LignesNiveaux().size(); ++i)
      if (f.LignesNiveaux()[i].Niveau == sixieme) return static_cast<int>(i) + 1;
    return 0;
  };
  ASSERT_NE(ligneNiveau(), 0);
  EXPECT_EQ(f.LignesNiveaux()[static_cast<std::size_t>(ligneNiveau() - 1)].Ordre, 1);
  EXPECT_EQ(f.LignesNiveaux()[static_cast<std::size_t>(ligneNiveau() - 1)].NombreProfesseurs, 2);
  ligneChoisie = 3;
  f.EditerPreference(f.ListeNiveaux, 1, ligneNiveau());
  EXPECT_EQ(f.LignesNiveaux()[static_cast<std::size_t>(ligneNiveau() - 1)].Ordre, 3);
  // Martin chosen as incompatible for Dupont: they share 6A, asked first.
  choisir({ecole.Dupont});
  lignesChoisies = {static_cast<std::uint32_t>(rangDe(ecole.Martin))};
  const std::size_t avant = reponses.Messages().size();
  f.AjouterProfesseursIncompatibles();
  ASSERT_EQ(reponses.Messages().size(), avant + 1);
  EXPECT_NE(reponses.Messages().back().Texte.find("a une classe en commun avec"), std::string::npos);
  ASSERT_EQ(f.LignesIncompatibles().size(), 1u);
  EXPECT_EQ(f.LignesIncompatibles()[0].ProfesseurIncompatible, ecole.Martin);
  EXPECT_TRUE(WinRelationProfsIncompatibles::AllerALaRelation(ecole.Dupont, ecole.Martin));
  // Taken away by Delete on the current row, without a question.
  f.ListeProfsIncompatibles->SelectionnerLigne(1);
  f.SupprimerPreference(f.ListeProfsIncompatibles);
  EXPECT_TRUE(f.LignesIncompatibles().empty());
  EXPECT_EQ(reponses.Messages().size(), avant + 1);
  // Maths taken from Dupont, who is proposed for it: asked, answered yes.
  int ligneMaths = 0;
  for (std::size_t i = 0; i < f.LignesMatieres().size(); ++i)
    if (f.LignesMatieres()[i].Matiere == ecole.Maths) ligneMaths = static_cast<int>(i) + 1;
  ASSERT_NE(ligneMaths, 0);
  f.ListeMatieres->SelectionnerLigne(ligneMaths);
  f.SupprimerPreference(f.ListeMatieres);
  ASSERT_EQ(reponses.Messages().size(), avant + 2);
  EXPECT_NE(reponses.Messages().back().Texte.find("Confirmez-vous la suppression ?"), std::string::npos);
  EXPECT_FALSE(WinRelationProfMatiere::AllerALaRelation(ecole.Maths, ecole.Dupont));
  for (TXeSkinListe* l : {f.ListeMatieres, f.ListeNiveaux, f.ListeProfsIncompatibles}) l->grab();
  f.Sortir();
  services = ancien;
}

// While it is shown, the window is the main window's list of teachers: it
// starts from the teachers selected elsewhere, its selection is the one the
// menus' commands on teachers read (a maximum of extra hours given to the
// two selected, the list refreshed after), the framework's selection
// reaches it, and once left it answers nothing.
TEST(EcransRepartition, TheTeachersListStandsInForTheMainWindowsListOfTeachers) {
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrYes);
  EcoleGrilles ecole;
  ecole.Cours(ecole.Maths, 2, AB, {{0, ecole.Dupont}, {2, ecole.c6A}});
  ecole.Cours(ecole.Francais, 2, AB, {{0, ecole.Martin}, {2, ecole.c6A}});
  TypeInfosListe& infos = WinAffichage::InfosListe(2);
  Traces::InsererTrie(ecole.Martin, infos.Selection);
  TCompositionAffichage composition;
  composition.GenreListe = 2;
  composition.Liste = FicAffRepartitionParProfesseur::CreerListeProfesseurs();
  infos.Liste = composition.Liste;
  WinAffichage::DefinirCompositionCourante(&composition);
  auto& services = WinAffRessource::ServicesModification;
  const auto ancien = services;
  services.Choisir = [](const WinAffRessource::TChoixParametre&) { return 5u; };
  IAffichageListe& liste = *composition.Liste;
  // Before the window is entered the list answers nothing.
  liste.Actualiser(0);
  EXPECT_EQ(liste.RecupereListe(), nullptr);
  QWidget hote;
  hote.resize(1100, 700);
  {
    TFicheRepartitionParProfesseur f;
    f.Attacher(&hote);
    EXPECT_EQ(liste.RecupereListe(), f.ListeDesProfesseurs);
    TRectAffichage r{10, 0, 1100, 700};
    TypeTailleAffichage taille;
    liste.Redimensionner(taille, r);
    EXPECT_EQ(r.Right, 10) << "the window lays its list out itself";
    // Martin, selected in another list of teachers, is selected here, with
    // his subject.
    EXPECT_EQ(f.ProfesseursSelectionnes(), std::vector<std::uint32_t>{ecole.Martin});
    ASSERT_EQ(f.LignesMatieres().size(), 1u);
    // Dupont and Martin selected in the window: the teachers' selection.
    f.ListeDesProfesseurs->ViderSelection();
    for (std::size_t i = 0; i < f.Professeurs().size(); ++i)
      if (f.Professeurs()[i] != ecole.Bernard) f.ListeDesProfesseurs->SelectionnerLigne(static_cast<int>(i) + 1);
    f.ListeDesProfesseurs->SurSelection(*f.ListeDesProfesseurs->ListeInterne());
    TListeNumeros attendue{};
    Traces::InsererTrie(ecole.Dupont, attendue);
    Traces::InsererTrie(ecole.Martin, attendue);
    auto valeurs = [](const TListeNumeros& l) {
      std::vector<std::uint32_t> v;
      for (std::uint32_t i = 1; i <= l.Nombre; ++i) v.push_back(l.Valeur(i));
      return v;
    };
    EXPECT_EQ(valeurs(infos.Selection), valeurs(attendue));
    Traces::LibererListe(attendue);
    EXPECT_TRUE(WinAffichage::EtatAffichages.RepartitionProfesseursSelectionnes);
    EXPECT_TRUE(WinAffichage::EtatAffichages.RepartitionProfesseursNonSelectionnes);
    EXPECT_EQ(WinAffichage::NumeroRessourceCourante, f.ProfesseursSelectionnes().front());
    std::int32_t total = 0, lignes = 0, choisis = 0;
    liste.RecupereCompteurs(total, lignes, choisis);
    EXPECT_EQ(std::tuple(total, lignes, choisis), std::tuple(3, 3, 2));
    // The menu's maximum of extra hours (the fifth row: 2h00) for both.
    const std::int32_t bernard = WinProfesseur::Unite().Valeur(ecole.Bernard, &TProfesseur::MaxHeuresServices);
    WinAffRessource::ModifierHSMaxSelection();
    for (std::uint32_t p : {ecole.Dupont, ecole.Martin})
      EXPECT_EQ(WinProfesseur::Unite().Valeur(p, &TProfesseur::MaxHeuresServices), 120) << p;
    EXPECT_EQ(WinProfesseur::Unite().Valeur(ecole.Bernard, &TProfesseur::MaxHeuresServices), bernard);
    EXPECT_EQ(f.ProfesseursSelectionnes().size(), 2u) << "the selection kept through the refresh";
    // The framework empties the teachers' selection: the window follows.
    WinAffichage::ViderSelectionListe(2);
    EXPECT_TRUE(f.ProfesseursSelectionnes().empty());
    EXPECT_TRUE(f.LignesMatieres().empty());
    // The Edit menu's select-all selects every teacher the window shows.
    WinCustomFicheListe::ToutSelectionner(2);
    std::vector<std::uint32_t> tous = f.Professeurs();
    std::sort(tous.begin(), tous.end());
    std::vector<std::uint32_t> choisisTous = f.ProfesseursSelectionnes();
    std::sort(choisisTous.begin(), choisisTous.end());
    EXPECT_EQ(choisisTous, tous);
    EXPECT_EQ(valeurs(infos.Selection), tous);
    liste.RecupereCompteurs(total, lignes, choisis);
    EXPECT_EQ(choisis, 3);
    f.Detacher();
    EXPECT_EQ(liste.RecupereListe(), nullptr);
    EXPECT_FALSE(WinAffichage::EtatAffichages.RepartitionProfesseursSelectionnes);
  }
  services = ancien;
  WinAffichage::DefinirCompositionCourante(nullptr);
  infos.Liste = infos.ListeParDefaut;
  WinAffichage::ViderSelectionListe(2);
}

// The columns follow the display's size: at each size every column of the
// teachers list and of the grid stays within its limits, a list fills its
// width whenever its limits allow it, and every list still paints.
TEST(EcransRepartition, TheColumnsFollowTheDisplaysSize) {
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrOk);
  EcoleGrilles ecole;
  ecole.Cours(ecole.Maths, 2, AB, {{0, ecole.Dupont}, {2, ecole.c6A}});
  QWidget hote;
  hote.resize(1280, 900);
  TFicheRepartitionParProfesseur f;
  f.Attacher(&hote);
  const struct {
    TXeSkinListe* Liste;
    const AR::TLargeursColonne* Colonnes;
    int Nombre;
    std::int32_t Minimum;
  } listes[] = {{f.ListeDesProfesseurs, AR::LargeursProfesseurs, 3, 0},
                {f.ListeNiveaux, AR::LargeursNiveaux, 3, 0},
                {f.ListeProfsIncompatibles, AR::LargeursIncompatibles, 1, 0},
                {f.ListeRegroupement, AR::LargeursGrille, 9, AR::LargeurMinimaleGrille}};
  for (const auto& [largeur, indice] : {std::pair{700, 0}, std::pair{1000, 3}, std::pair{1270, 6}}) {
    TypeTailleAffichage taille;
    taille.IndiceTaille = static_cast<std::uint8_t>(indice);
    taille.IndiceLargeur = indice + 1;
    f.DefinirEmplacement(taille, {0, 0, largeur, 850});
    f.Actualiser(0);
    for (const auto& l : listes) {
      // Laid out, each list still paints (a list held back while its
      // columns were set stayed blank on screen).
      EXPECT_TRUE(l.Liste->ListeInterne()->updatesEnabled()) << DepuisQString(l.Liste->objectName());
      bool auxLimites = true;
      for (int c = 0; c < l.Nombre; ++c) {
        const AR::TLargeursColonne& x = l.Colonnes[c];
        const int w = l.Liste->LargeurColonneParNom(x.Nom);
        const int mini = std::max(x.Minimum[indice], l.Minimum);
        const int maxi = std::max(x.Maximum[indice], mini);
        EXPECT_GE(w, mini) << x.Nom << " at size " << indice + 1;
        EXPECT_LE(w, maxi) << x.Nom << " at size " << indice + 1;
        auxLimites = auxLimites && (w == mini || w == maxi);
      }
      if (!auxLimites) {
        EXPECT_EQ(l.Liste->LargeurNecessaire(), l.Liste->width())
            << DepuisQString(l.Liste->objectName()) << " at size " << indice + 1;
      }
    }
  }
  f.Detacher();
}

// The teachers list sorts by the column under its sort cursor: the order
// each column gives, the selected teachers still selected after each sort,
// the column kept for the next entry and the other lists' column put back.
TEST(EcransRepartition, TheTeachersListSortsByItsCursorsColumnKeepingTheSelection) {
  ReponsesScriptees reponses;
  EcoleGrilles ecole;
  const auto discipline = [](const char* nom) {
    EXPECT_TRUE(WinDiscipline::CreerDiscipline(nom));
    return WinDiscipline::Unite().NumeroCourant();
  };
  const std::uint32_t lettres = discipline("L1300"), maths = discipline("L1500");
  // Dupont teaches maths (2h00 extra at most), Martin letters (0h30),
  // Bernard has no discipline (1h30).
  const auto professeur = [](std::uint32_t p, std::uint32_t d, std::int32_t maxHS) {
    ASSERT_TRUE(WinProfesseur::Unite().AllerA(p));
    TProfesseur& t = *WinProfesseur::Unite().Tampon();
    t.Discipline = d;
    t.MaxHeuresServices = maxHS;
    ASSERT_TRUE(Xi::Modifier(WinProfesseur::Unite().Handle()));
  };
  professeur(ecole.Dupont, maths, 120);
  professeur(ecole.Martin, lettres, 30);
  professeur(ecole.Bernard, 0, 90);
  TypeInfosListe& infos = WinAffichage::InfosListe(2);
  TCompositionAffichage composition;
  composition.GenreListe = 2;
  composition.Liste = FicAffRepartitionParProfesseur::CreerListeProfesseurs();
  infos.Liste = composition.Liste;
  WinAffichage::DefinirCompositionCourante(&composition);
  std::uint8_t& globale = WinTri::Etat().Reglages.Professeurs[0];
  const std::uint8_t avant = globale;
  globale = WinAffProfesseur::ColProfAbreviation;
  QWidget hote;
  hote.resize(1100, 700);
  {
    TFicheRepartitionParProfesseur f;
    f.Attacher(&hote);
    ASSERT_TRUE(f.EstEntree());
    EXPECT_EQ(f.ListeDesProfesseurs->GetColonneTri(1), "ColProfNomEtPrenom");
    EXPECT_EQ(f.Professeurs(), (std::vector<std::uint32_t>{ecole.Bernard, ecole.Dupont, ecole.Martin}));
    // Dupont and Bernard selected.
    f.ListeDesProfesseurs->ViderSelection();
    f.ListeDesProfesseurs->SelectionnerLigne(1);
    f.ListeDesProfesseurs->SelectionnerLigne(2);
    f.ListeDesProfesseurs->SurSelection(*f.ListeDesProfesseurs->ListeInterne());
    const auto tries = [](std::vector<std::uint32_t> v) {
      std::sort(v.begin(), v.end());
      return v;
    };
    const std::vector<std::uint32_t> choisis = tries(f.ProfesseursSelectionnes());
    ASSERT_EQ(choisis, tries({ecole.Bernard, ecole.Dupont}));
    struct Cas {
      const char* colonne;
      std::vector<std::uint32_t> ordre;
    };
    const Cas cas[] = {
        // The discipline's name; a teacher without one comes last.
        {"ColProfDisci", {ecole.Martin, ecole.Dupont, ecole.Bernard}},
        // The largest maximum of extra hours first, as in every list of
        // teachers.
        {"ColProfHSMax", {ecole.Dupont, ecole.Bernard, ecole.Martin}},
        {"ColProfNom", {ecole.Bernard, ecole.Dupont, ecole.Martin}},
        {"ColProfNomEtPrenom", {ecole.Bernard, ecole.Dupont, ecole.Martin}},
    };
    for (const Cas& c : cas) {
      SCOPED_TRACE(c.colonne);
      f.ListeDesProfesseurs->SetColonneTri(1, c.colonne);
      EXPECT_EQ(f.Professeurs(), c.ordre);
      EXPECT_EQ(globale, WinColon::IndiceColonneProfesseur(c.colonne)) << "the teachers' sort column while entered";
      EXPECT_EQ(tries(f.ProfesseursSelectionnes()), choisis);
      // The rows selected are those of the same teachers, in the new order.
      std::vector<std::uint32_t> lignes;
      for (int k = 1; k <= f.ListeDesProfesseurs->NombreLignesSelectionnees(); ++k)
        lignes.push_back(f.Professeurs()[static_cast<std::size_t>(f.ListeDesProfesseurs->LigneSelectionnee(k) - 1)]);
      EXPECT_EQ(tries(lignes), choisis);
    }
    // A name that is no teacher column leaves the order as it was.
    f.ListeDesProfesseurs->SetColonneTri(1, "ColProfHSMax");
    f.ListeDesProfesseurs->SetColonneTri(1, "PasUneColonne");
    EXPECT_EQ(f.Professeurs(), (std::vector<std::uint32_t>{ecole.Dupont, ecole.Bernard, ecole.Martin}));
    f.Detacher();
    EXPECT_EQ(globale, WinAffProfesseur::ColProfAbreviation) << "the other lists' sort column put back";
  }
  {
    // The next entry sorts by the column chosen last.
    TFicheRepartitionParProfesseur f;
    EXPECT_EQ(f.ListeDesProfesseurs->GetColonneTri(1), "ColProfHSMax");
    f.Attacher(&hote);
    EXPECT_EQ(f.Professeurs(), (std::vector<std::uint32_t>{ecole.Dupont, ecole.Bernard, ecole.Martin}));
    f.Detacher();
  }
  FicAffRepartitionParProfesseur::ColonneTriProfesseurs = WinAffProfesseur::ColProfNomEtPrenom;
  globale = avant;
  WinAffichage::DefinirCompositionCourante(nullptr);
  infos.Liste = infos.ListeParDefaut;
  WinAffichage::ViderSelectionListe(2);
}

}  // namespace
}  // namespace zem::tests
