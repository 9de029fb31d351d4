// A whole session's participants set up through the screens, one user's
// afternoon: a president given to three councils from the councils window
// (replacing another president in one, refused and named in another where
// he already presides at that time), a room added to two councils, a
// teacher made compulsory in two councils (the one where he would sit twice
// at once unplaced after the two-choice question), delegates made from the
// class's students, then two of those participants painted unavailable on
// the participants' unavailabilities display; the base saved and read
// again.

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "model/councils/WinAffConseilDeClasse.h"
#include "model/councils/WinAffParticipantConseil.h"
#include "model/councils/WinAffSessionConseil.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinConvocationConseil.h"
#include "model/councils/WinEleveConseil.h"
#include "model/councils/WinIndisponibiliteParticipantConseil.h"
#include "model/councils/WinRbCns.h"
#include "model/councils/WinSessionConseil.h"
#include "features/councils/ecrans/FicAffIndispoProf.h"
#include "features/councils/ecrans/FicEdPrs.h"
#include "features/councils/ecrans/FicListeParticipantConseil.h"
#include "features/services/selection/FicLstSelection.h"
#include "features/services/selection/LignesLstSelection.h"
#include "features/councils/ecrans/FicRbCns.h"
#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinPresidentConseil.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinParticipantConseil.h"
#include "store/Xi.h"
#include "RubriqueDeTest.h"
#include "support/ApplicationEcrans.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"
#include "ui/XeEvenements.h"
#include "ui/controls/ChaineQt.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/skin/XeBoiteDeDialogue.h"
#include "ui/skin/XeCustomGrille.h"
#include "ui/skin/XeNCheckBox.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {
namespace {

namespace AP = WinAffParticipantConseil;
namespace CC = WinConseilDeClasse;
namespace IP = WinIndisponibiliteParticipantConseil;
namespace RCR = WinRelationCoursRessource;
using Traduction::Traduire;
using Plages = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

// The chooser of the councils window, once it opens, given to the action.
void SurLeChoix(std::function<void(TFicheEditionPresidents&)> action) {
  SurFenetreModale([action = std::move(action)](QWidget* w) {
    auto* f = dynamic_cast<TFicheEditionPresidents*>(w);
    ASSERT_NE(f, nullptr);
    action(*f);
  });
}

// The chooser's rows of those records selected, then Valider.
void ChoisirEtValider(TFicheEditionPresidents& f, const std::vector<std::uint32_t>& choisis) {
  f.ListeParticipants->clearSelection();
  for (std::size_t i = 0; i < f.Lignes().size(); ++i)
    if (std::count(choisis.begin(), choisis.end(), f.Lignes()[i]) != 0)
      f.ListeParticipants->topLevelItem(static_cast<int>(i))->setSelected(true);
  ASSERT_TRUE(f.BtnValider->isEnabled());
  f.BtnValider->click();
}

// A week's session of 4 places a day; councils of 6A (Tuesday's first
// place), 5B and 4C (both Monday's first place), two places long. 6A is
// presided by Durand; Dupont sits in all three, compulsory in 4C only.
class ParcoursParticipants : public ::testing::Test {
 protected:
  void SetUp() override {
    reponses_.ReponseParDefaut(mrYes);
    ASSERT_TRUE(WinClasse::CreerClasse("4C"));
    c4C_ = WinClasse::Unite().NumeroCourant();
    const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    TDateTime lundi = infos.DateDebutAnnee + 40;
    while (DayOfWeek(lundi) != 2) lundi += 1;
    ASSERT_TRUE(WinSessionConseil::CreerSessionConseil("Hiver", lundi, lundi + 4));
    session_ = WinSessionConseil::Unite().NumeroCourant();
    TSessionConseil& s = *WinSessionConseil::Unite().Tampon();
    s.DureeParJour = 4;
    s.PlacesParHeure = 2;
    s.PlacesDansSession = 4 * s.JoursDansSession;
    ASSERT_TRUE(Xi::Modifier(WinSessionConseil::Unite().Handle()));
    CC::TParamCreationConseil p;
    p.Classes = {ecole_.c6A, ecole_.c5B, c4C_};
    ASSERT_TRUE(CC::CreerConseilsDeSession(session_, p));
    ASSERT_EQ(p.ConseilsCrees.size(), 3u);
    a6_ = p.ConseilsCrees[0];
    b5_ = p.ConseilsCrees[1];
    c4_ = p.ConseilsCrees[2];
    ASSERT_TRUE(WinPresidentConseil::CreerPresidentConseil("Durand"));
    durand_ = WinPresidentConseil::Unite().NumeroCourant();
    ASSERT_TRUE(WinPresidentConseil::CreerPresidentConseil("Petit"));
    petit_ = WinPresidentConseil::Unite().NumeroCourant();
    for (const auto& [conseil, place] : {std::pair{a6_, 4}, std::pair{b5_, 0}, std::pair{c4_, 0}}) {
      const std::uint32_t cours = CC::Unite().Vue()[conseil].Cours;
      ASSERT_TRUE(RCR::CreerRelation(cours, ecole_.Dupont, RCR::Professeur, WinPeriode::AnneeComplete));
      RCR::Unite().Tampon()->RessourceObligatoire = conseil == c4_;
      ASSERT_TRUE(Xi::Modifier(RCR::Unite().Handle()));
      ASSERT_TRUE(WinCours::AllerAuCours(cours));
      TCours& c = *WinCours::Unite().Tampon();
      c.Duree = 2;
      c.Place = place;
      c.Etat = WinCours::Pose;
      if (conseil == a6_) c.PresidentConseil = durand_;
      ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
    }
    WinAffSessionConseil::ChoisirSession(session_);
    hote_.resize(900, 640);
    fenetre_ = FicRbCns::Creer(&hote_);
    hote_.show();
  }
  void TearDown() override {
    g_.QuitterAffichage();
    WinAffSessionConseil::ChoisirSession(0);
    WinAffConseilDeClasse::ConseilsSelectionnes().clear();
    WinPreference::InfosBaseCourante().GererEleves = gererEleves_;
  }

  void Selectionner(const std::vector<std::uint32_t>& conseils) {
    SelectionnerConseils(*fenetre_, session_, conseils);
  }
  static int Rang(std::uint8_t genre, std::uint32_t participant = 0) {
    return RangDansRubrique(genre, participant);
  }
  void Activer(int rang) { DoubleCliquerLigneRubrique(*fenetre_, rang); }
  static const TCours& Cours(std::uint32_t conseil) {
    return WinCours::Unite().Vue()[CC::Unite().Vue()[conseil].Cours];
  }
  static std::vector<std::uint32_t> Liens(std::uint32_t conseil, std::uint8_t genre, std::uint32_t r) {
    std::vector<std::uint32_t> liens;
    for (const std::uint32_t l : RCR::RelationsDuCours(CC::Unite().Vue()[conseil].Cours, genre))
      if (RCR::Unite().Vue()[l].GenreRessource == genre && RCR::Unite().Vue()[l].Ressource == r)
        liens.push_back(l);
    return liens;
  }
  static bool Obligatoire(std::uint32_t conseil, std::uint32_t prof) {
    const std::vector<std::uint32_t> liens = Liens(conseil, RCR::Professeur, prof);
    return !liens.empty() && std::all_of(liens.begin(), liens.end(), [](std::uint32_t l) {
      return RCR::Unite().Vue()[l].RessourceObligatoire;
    });
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> t;
    for (const MessageRecu& m : reponses_.MessagesAffiches()) t.push_back(m.Texte);
    return t;
  }
  std::uint32_t Eleve(const char* nom, const char* prenom, std::uint32_t classe) {
    TEleve& e = *WinEleve::Unite().Tampon();
    WinEleve::InitialiserEleve(e);
    e.Nom = nom;
    e.Prenom = prenom;
    EXPECT_TRUE(WinEleve::InsererEleveCourant());
    const std::uint32_t eleve = WinEleve::Unite().NumeroCourant();
    EXPECT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(classe, eleve, 2));
    return eleve;
  }

  ReponsesScriptees reponses_;
  EcoleGrilles ecole_;
  QWidget hote_;
  TFicheConseils* fenetre_ = nullptr;
  // The main window's display panel, which outlives the display shown in it.
  QWidget ecranPrincipal_;
  TGroupesDeTravailZEM g_;
  std::uint8_t gererEleves_ = WinPreference::InfosBaseCourante().GererEleves;
  std::uint32_t c4C_ = 0, session_ = 0, a6_ = 0, b5_ = 0, c4_ = 0, durand_ = 0, petit_ = 0;
};

TEST_F(ParcoursParticipants, AUserSetsUpTheSessionsParticipantsFromTheScreens) {
  // Petit to the three councils from the presidents' heading. Nobody
  // presides 5B or 4C yet: he is free for all three and Valider takes him.
  Selectionner({a6_, b5_, c4_});
  bool choixOuvert = false;
  SurLeChoix([&](TFicheEditionPresidents& f) {
    choixOuvert = true;
    EXPECT_EQ(f.Lignes(), (std::vector<std::uint32_t>{durand_, petit_}));
    ChoisirEtValider(f, {petit_});
  });
  Activer(Rang(LigneConseilPresident));
  ASSERT_TRUE(choixOuvert);
  // 6A's Durand is replaced; of 5B and 4C, which stand at the same time,
  // the first changed keeps Petit busy for the other, refused and named.
  EXPECT_EQ(Cours(a6_).PresidentConseil, petit_);
  const bool b5Pris = Cours(b5_).PresidentConseil == petit_;
  const std::uint32_t refuse = b5Pris ? c4_ : b5_;
  EXPECT_EQ(Cours(b5Pris ? b5_ : c4_).PresidentConseil, petit_);
  EXPECT_EQ(Cours(refuse).PresidentConseil, 0u);
  {
    std::string attendu = Traduire("WinEdCnsConseilsOccupes");
    attendu += "\r\n";
    attendu += WinAffConseilDeClasse::TexteClasses(refuse);
    const std::vector<std::string> messages = Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), attendu);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), attendu), 1);
  }
  // The window shows the new president and no longer the replaced one.
  EXPECT_GE(Rang(LigneConseilPresident, petit_), 0);
  EXPECT_EQ(Rang(LigneConseilPresident, durand_), -1);

  // Room 101 to 6A and 5B from the rooms' heading.
  Selectionner({a6_, b5_});
  choixOuvert = false;
  SurLeChoix([&](TFicheEditionPresidents& f) {
    choixOuvert = true;
    ChoisirEtValider(f, {ecole_.s101});
  });
  Activer(Rang(LigneConseilSalle));
  ASSERT_TRUE(choixOuvert);
  for (const std::uint32_t c : {a6_, b5_}) EXPECT_EQ(Liens(c, RCR::Salle, ecole_.s101).size(), 1u) << c;
  EXPECT_TRUE(Liens(c4_, RCR::Salle, ecole_.s101).empty());
  EXPECT_GE(Rang(LigneConseilSalle, ecole_.s101), 0);

  // Dupont made compulsory in 6A and 5B from his row: in 5B he would sit
  // at the same time as in 4C, where he is compulsory. The two-choice
  // question offers unplacing it, which is kept; then 5B is unplaced and
  // said so.
  const int rangDupont = Rang(LigneConseilProfesseurs, ecole_.Dupont);
  ASSERT_GE(rangDupont, 0);
  EXPECT_EQ(WinRbCns::RubriqueConseils().Lignes[static_cast<std::size_t>(rangDupont)].NombreIndispensable, 0);
  const std::size_t messagesAvant = reponses_.MessagesAffiches().size();
  std::vector<std::string> question;
  SurFenetreModale([&question](QWidget* w) {
    auto* d = dynamic_cast<TXeCustomNCheckBox*>(w);
    ASSERT_NE(d, nullptr);
    question.push_back(DepuisQString(d->LabelTitreMessage->text()));
    question.push_back(DepuisQString(d->LabelMessage->text()));
    for (int i = 0; i < d->NombreElements(); ++i) {
      const TXeCustomCBRB* e = d->Element(std::to_string(i));
      if (e) question.push_back(e->Caption() + (e->Checked() ? " [x]" : " [ ]"));
    }
    d->Bouton(XeBYes)->click();
  });
  Activer(rangDupont);
  ASSERT_GE(question.size(), 4u);
  EXPECT_NE(question[0].find("Dupont"), std::string::npos) << question[0];
  EXPECT_EQ(question[1], Traduire("WinEdCnsRendreProfesseurObligatoireNecessiteDepositionnementConseils2"));
  EXPECT_EQ(question[2], Traduire("WinEdCnsEnDepositionnantCesConseils") + " [x]");
  EXPECT_EQ(question[3], Traduire("WinEdCnsSeulementDansLesConseilsQuiNontPasBesoinDetreDepositionnes") + " [ ]");
  EXPECT_TRUE(Obligatoire(a6_, ecole_.Dupont));
  EXPECT_TRUE(Obligatoire(b5_, ecole_.Dupont));
  EXPECT_TRUE(WinCours::EstPlace(Cours(a6_).Etat));
  EXPECT_FALSE(WinCours::EstPlace(Cours(b5_).Etat));
  EXPECT_TRUE(WinCours::EstPlace(Cours(c4_).Etat));
  ASSERT_EQ(reponses_.MessagesAffiches().size(), messagesAvant + 1);
  EXPECT_EQ(Messages().back(), Traduire("WinEdCnsConseilsDepositionnes") + "1)");
  const int rangApres = Rang(LigneConseilProfesseurs, ecole_.Dupont);
  ASSERT_GE(rangApres, 0);
  EXPECT_EQ(WinRbCns::RubriqueConseils().Lignes[static_cast<std::size_t>(rangApres)].NombreIndispensable, 2);

  // The base manages its students: 6A's delegates chosen among its two
  // students, named as students are.
  WinPreference::InfosBaseCourante().GererEleves = 1;
  const std::uint32_t abel = Eleve("Abel", "ana", ecole_.c6A);
  const std::uint32_t roy = Eleve("Roy", "paul", ecole_.c6A);
  Selectionner({a6_});
  bool elevesOuverts = false;
  SurFenetreModale([&elevesOuverts](QWidget* d) {
    ASSERT_EQ(d->objectName(), QStringLiteral("FicheListeSelection"));
    elevesOuverts = true;
    auto* f = static_cast<TFicheListeSelection*>(d);
    ASSERT_EQ(LignesLstSelection::NombreLignesAffichees(), 2u);
    for (std::size_t i = 0; i < 2; ++i) f->ChoisirRang(i, true);
    f->BtnValider->click();
  });
  Activer(Rang(LigneConseilDelegues));
  ASSERT_TRUE(elevesOuverts);
  std::vector<std::uint32_t> delegues;
  for (const auto& [eleve, nom] : {std::pair{abel, "ABEL Ana"}, std::pair{roy, "ROY Paul"}}) {
    ASSERT_TRUE(WinEleveConseil::ChercherEleveConseilDEleve(eleve)) << nom;
    const std::uint32_t d = WinEleveConseil::Unite().NumeroCourant();
    EXPECT_EQ(WinEleveConseil::Unite().Vue()[d].Nom.str(), nom);
    EXPECT_TRUE(WinConvocationConseil::ChercherConvocation(WinParticipantConseil::GenreEleve, d, a6_)) << nom;
    EXPECT_GE(Rang(LigneConseilDelegues, d), 0) << nom;
    delegues.push_back(d);
  }
  hote_.hide();

  // Tab Conseils, the participants' unavailabilities: Petit clicked in the
  // list beside the grid, Ana added with Ctrl, Monday's first two places
  // dragged over: both unavailable there, nobody else.
  WinAffichage::GroupeDeTravailCourant = 7;
  WinAffichage::InfosListe(10).Selection.Nombre = 0;
  g_.Panneau = &ecranPrincipal_;
  g_.ZoneAffichage = [] { return TRectAffichage{0, 0, 1200, 800}; };
  ecranPrincipal_.resize(1200, 800);
  ecranPrincipal_.show();
  auto* affichage = dynamic_cast<TAffichageZEM*>(g_.AffichageParChemin("CONS", "CONS", "INDISPOPROF"));
  ASSERT_NE(affichage, nullptr);
  ASSERT_TRUE(g_.AfficherAffichage(*affichage, 0));
  TFicheListeParticipantConseil* fiche = FicListeParticipantConseil::Instance();
  ASSERT_NE(fiche, nullptr);
  TXeSkinListe& liste = *fiche->ListeParticipants;
  const auto centre = [&liste](const AP::TParticipant& p) {
    const int rang = AP::RangDuParticipant(p);
    EXPECT_GE(rang, 0);
    TZemCustomList& interne = *liste.ListeInterne();
    return interne.CellRect(AP::ColonneNom - 1, interne.FixedRows() + rang).center();
  };
  const AP::TParticipant president{AP::GenrePresident, petit_}, ana{AP::GenreEleve, delegues[0]};
  QWidget* vue = liste.ListeInterne()->viewport();
  Cliquer(vue, centre(president));
  Cliquer(vue, centre(ana), Qt::ControlModifier);
  TFicheAffichageIndispoProf* ecran = FicAffIndispoProf::Instance();
  ASSERT_NE(ecran, nullptr);
  // Shown in the list's order.
  std::vector<AP::TParticipant> affiches = ecran->ParticipantsAffiches();
  std::sort(affiches.begin(), affiches.end());
  ASSERT_EQ(affiches, (std::vector<AP::TParticipant>{president, ana}));
  QWidget* cellules = ecran->GrilleIndispoProf->PanneauCellules();
  const auto cellule = [ecran](int jour, int place) {
    return ecran->GrilleIndispoProf->RectCellule({jour, place}).center();
  };
  Presser(cellules, cellule(0, 0));
  Deplacer(cellules, cellule(0, 1));
  Relacher(cellules, cellule(0, 1));
  EXPECT_EQ(IP::PlagesDuParticipant(session_, AP::GenrePresident, petit_), (Plages{{0, 1}}));
  EXPECT_EQ(IP::PlagesDuParticipant(session_, AP::GenreEleve, delegues[0]), (Plages{{0, 1}}));
  EXPECT_TRUE(IP::PlagesDuParticipant(session_, AP::GenreEleve, delegues[1]).empty());
  EXPECT_TRUE(IP::PlagesDuParticipant(session_, AP::GenrePresident, durand_).empty());

  // Saved and read again: the whole set-up stands and every table's check
  // passes.
  g_.QuitterAffichage();
  DossierTemporaire dossier;
  const std::string fichier = dossier.fichier("Conseils.ZEM");
  // The file stamped with a program version that reads it back.
  const generateur::TTablesDeclarees tables;
  ASSERT_TRUE(generateur::EnregistrerBase(fichier));
  generateur::LibererBase(0);
  ASSERT_TRUE(generateur::ChargerBase(fichier, 0));
  EXPECT_EQ(Cours(a6_).PresidentConseil, petit_);
  EXPECT_EQ(Cours(refuse).PresidentConseil, 0u);
  for (const std::uint32_t c : {a6_, b5_}) {
    EXPECT_EQ(Liens(c, RCR::Salle, ecole_.s101).size(), 1u) << c;
    EXPECT_TRUE(Obligatoire(c, ecole_.Dupont)) << c;
  }
  EXPECT_FALSE(WinCours::EstPlace(Cours(b5_).Etat));
  for (const std::uint32_t d : delegues)
    EXPECT_TRUE(WinConvocationConseil::ChercherConvocation(WinParticipantConseil::GenreEleve, d, a6_)) << d;
  EXPECT_EQ(IP::PlagesDuParticipant(session_, AP::GenrePresident, petit_), (Plages{{0, 1}}));
  EXPECT_EQ(IP::PlagesDuParticipant(session_, AP::GenreEleve, delegues[0]), (Plages{{0, 1}}));
  EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});
}

}  // namespace
}  // namespace zem::tests
