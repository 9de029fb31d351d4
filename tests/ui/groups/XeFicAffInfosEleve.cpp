// The student sheet display and the study-hall display on the offscreen
// platform: the message without a selection, the first selected student in
// name order, each sheet display of the work groups showing again the tab
// it showed last, a field typed written, a guardian entered through the
// sheet's button (the entry answered by a stand-in) and the same guardian
// refused as the other one; the study-hall grid of a week and the students
// of the slot clicked.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTimer>

#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "model/relations/WinRegime.h"
#include "model/relations/WinRegimeSortie.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinResponsable.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinMatiere.h"
#include "framework/Traduction.h"
#include "store/Traces.h"
#include "support/ReponsesScriptees.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/groups/FicAffInfosEleve.h"
#include "ui/groups/FicAffInfosEleveIdent.h"
#include "ui/groups/FicAffInfosEleveResp.h"
#include "ui/groups/FicAffIdentiteProfesseur.h"
#include "ui/groups/FicAffOngletResponsableRencontre.h"
#include "ui/groups/FicAffPermanenceEleve.h"
#include "ui/groups/FicAffSaisieInfosResponsable.h"
#include "ui/groups/WinAffEleve.h"
#include "ui/groups/WinInfosEleve.h"
#include "ui/groups/WinSaisieResponsable.h"
#include "ui/skin/XeCustomGrille.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinDateEdit.h"
#include "ui/XeEvenements.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XebsSkinPageControl.h"

namespace zem::tests {
namespace {

namespace E = WinAffEleve;
namespace RE = WinRelationRessourceEleve;

std::uint32_t NouvelEleve(const char* nom, const char* prenom) {
  E::TRefusEleve refus{};
  const std::uint32_t e = E::CreerEleve(nom, prenom, EncodeDate(2010, 3, 4), "M", refus);
  EXPECT_NE(e, 0u) << nom;
  return e;
}

void Selectionner(const std::vector<std::uint32_t>& eleves) {
  WinAffichage::ViderSelectionsListes();
  for (const std::uint32_t e : eleves) Traces::InsererTrie(e, WinAffichage::InfosListe(4).Selection);
}

struct FicheEleveAffichee : ::testing::Test, EcoleGrilles {
  QWidget hote;
  TFicheAffichageInfosEleve* Fiche = new TFicheAffichageInfosEleve;
  ReponsesScriptees reponses;
  std::uint32_t zoe = 0, adam = 0;
  FicheEleveAffichee() {
    reponses.ReponseParDefaut(mrOk);
    zoe = NouvelEleve("ZOLA", "Zoé");
    adam = NouvelEleve("ADAM", "Paul");
    WinAffichage::ViderSelectionsListes();
    hote.resize(900, 700);
    hote.show();
    Fiche->Attacher(&hote);
    QApplication::processEvents();
  }
  ~FicheEleveAffichee() override {
    Fiche->Detacher();
    delete Fiche;
    FicAffSaisieInfosResponsable::Services.Saisir = nullptr;
    WinAffichage::ViderSelectionsListes();
    QApplication::processEvents();
  }
  void Montrer(const std::vector<std::uint32_t>& eleves) {
    Selectionner(eleves);
    Fiche->Actualiser(0);
    QApplication::processEvents();
  }
};

TEST_F(FicheEleveAffichee, TheSheetShowsTheFirstSelectedStudentInTheTabChosen) {
  EXPECT_TRUE(Fiche->PanelMessage->isVisible());
  EXPECT_FALSE(Fiche->OngletInfosEleve->isVisible());
  Montrer({zoe, adam});
  EXPECT_FALSE(Fiche->PanelMessage->isVisible());
  ASSERT_TRUE(FicAffInfosEleveIdent::EstAttache());
  EXPECT_EQ(FicAffInfosEleveIdent::Fiche->Eleve(), adam);  // first in name order
  EXPECT_EQ(FicAffInfosEleveIdent::Fiche->ZemPanelNom->text(), QStringLiteral("ADAM"));
  // The guardians tab lends its panel to the guardians sheet; the display
  // left gives both sheets back.
  Fiche->OngletInfosEleve->setCurrentIndex(1);  // as a click does
  QApplication::processEvents();
  EXPECT_TRUE(FicAffInfosEleveResp::EstAttache());
  EXPECT_FALSE(FicAffInfosEleveIdent::EstAttache());
  Fiche->Detacher();
  EXPECT_FALSE(FicAffInfosEleveResp::EstAttache());
  EXPECT_FALSE(FicAffInfosEleveIdent::EstAttache());
}

// The student sheet displays shown through the program's work groups: each
// (Données › Élèves and Rencontres › Parents et élèves) shows again the tab
// it showed last, whatever the other showed meanwhile; a tab index that no
// longer names a tab shows the first.
struct FicheEleveDansLesGroupes : ::testing::Test, EcoleGrilles {
  QWidget hote;
  TGroupesDeTravailZEM groupes;
  ReponsesScriptees reponses;
  std::uint32_t zoe = 0;
  FicheEleveDansLesGroupes() {
    reponses.ReponseParDefaut(mrOk);
    zoe = NouvelEleve("ZOLA", "Zoé");
    hote.resize(1200, 800);
    hote.show();
    groupes.Panneau = &hote;
    groupes.ZoneAffichage = [] { return TRectAffichage{0, 0, 1200, 800}; };
  }
  ~FicheEleveDansLesGroupes() override {
    groupes.QuitterAffichage();
    WinAffichage::ViderSelectionsListes();
    QApplication::processEvents();
  }
  TAffichageZEM& Affichage(const char* travail, const char* onglet, const char* code) {
    auto* a = dynamic_cast<TAffichageZEM*>(groupes.AffichageParChemin(travail, onglet, code));
    EXPECT_NE(a, nullptr) << travail << '/' << onglet << '/' << code;
    return *a;
  }
  // The display shown with the student selected; its form when it is the sheet.
  TFicheAffichageInfosEleve* Montrer(TAffichageZEM& affichage) {
    EXPECT_TRUE(groupes.AfficherAffichage(affichage, 0)) << affichage.Code();
    Selectionner({zoe});
    if (IFicheAffichage* f = groupes.FicheAffichageCourante()) f->Actualiser(0);
    QApplication::processEvents();
    return dynamic_cast<TFicheAffichageInfosEleve*>(groupes.FicheAffichageCourante());
  }
};

TEST_F(FicheEleveDansLesGroupes, EachSheetDisplayShowsAgainTheTabItShowedLast) {
  TAffichageZEM& donnees = Affichage("ZEM", "ELEVE", "FICHE");
  TAffichageZEM& rencontres = Affichage("RENC", "PARELE", "FICHE");
  TAffichageZEM& liste = Affichage("ZEM", "ELEVE", "LISTE");
  ASSERT_NE(dynamic_cast<TAffichageZEMTabs*>(&donnees), nullptr);
  ASSERT_NE(dynamic_cast<TAffichageZEMTabs*>(&rencontres), nullptr);

  TFicheAffichageInfosEleve* f = Montrer(donnees);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->OngletInfosEleve->TabIndex(), 0);
  EXPECT_TRUE(FicAffInfosEleveIdent::EstAttache());
  f->OngletInfosEleve->setCurrentIndex(1);  // as a click does
  QApplication::processEvents();
  ASSERT_TRUE(FicAffInfosEleveResp::EstAttache());

  // Another display of the tab, then the meetings' sheet: that one keeps its
  // own tab, and its guardians tab chosen does not change the data's.
  Montrer(liste);
  EXPECT_FALSE(FicAffInfosEleveResp::EstAttache());
  TFicheAffichageInfosEleve* r = Montrer(rencontres);
  ASSERT_NE(r, nullptr);
  EXPECT_NE(r, f);
  EXPECT_EQ(r->OngletInfosEleve->TabIndex(), 0);
  EXPECT_TRUE(FicAffInfosEleveIdent::EstAttache());

  f = Montrer(donnees);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->OngletInfosEleve->TabIndex(), 1);
  EXPECT_TRUE(FicAffInfosEleveResp::EstAttache());
  EXPECT_FALSE(FicAffInfosEleveIdent::EstAttache());
  r = Montrer(rencontres);
  EXPECT_EQ(r->OngletInfosEleve->TabIndex(), 0);
  r->OngletInfosEleve->setCurrentIndex(1);
  f = Montrer(donnees);
  EXPECT_EQ(f->OngletInfosEleve->TabIndex(), 1);
  f->OngletInfosEleve->setCurrentIndex(0);
  r = Montrer(rencontres);
  EXPECT_EQ(r->OngletInfosEleve->TabIndex(), 1);
  EXPECT_TRUE(FicAffInfosEleveResp::EstAttache());

  // An index beyond the tabs: the first tab, kept from then on.
  Montrer(liste);
  dynamic_cast<TAffichageZEMTabs&>(donnees).OngletActif = 5;
  f = Montrer(donnees);
  EXPECT_EQ(f->OngletInfosEleve->TabIndex(), 0);
  EXPECT_TRUE(FicAffInfosEleveIdent::EstAttache());
  EXPECT_EQ(dynamic_cast<TAffichageZEMTabs&>(donnees).OngletActif, 0);
}

// An option's subject is chosen in the subjects' chooser, low on the left
// third of the screen: a subject gives the row its option, no subject takes
// the option away, a chooser closed without a choice changes nothing.
TEST_F(FicheEleveAffichee, AnOptionIsChosenInTheSubjectsChooser) {
  ASSERT_TRUE(WinMatiere::CreerMatiere("ANG", "Anglais"));
  const std::uint32_t anglais = WinMatiere::Unite().NumeroCourant();
  Montrer({zoe});
  struct Cas {
    const char* nom;
    bool valide;
    std::uint32_t choisie, option;
  };
  const Cas cas[] = {
      {"a subject", true, anglais, anglais},
      {"closed without a choice", false, 0, anglais},
      {"no subject", true, 0, 0},
      {"no subject again", true, 0, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    QRect ici;
    int appels = 0;
    FicAffInfosEleveIdent::Services.ChoisirMatiere = [&](const QRect& r, std::uint32_t& m) {
      ++appels;
      ici = r;
      m = c.choisie;
      return c.valide;
    };
    emit FicAffInfosEleveIdent::Fiche->ListeOptions->cellDoubleClicked(0, 2);
    QApplication::processEvents();
    EXPECT_EQ(appels, 1);
    EXPECT_EQ(ici.size(), QSize(110, 300));
    EXPECT_EQ(WinInfosEleve::MatiereOption(zoe, 1), c.option);
    EXPECT_EQ(WinInfosEleve::MatiereOption(zoe, 2), 0u);
    const QTableWidgetItem* code = FicAffInfosEleveIdent::Fiche->ListeOptions->item(0, 1);
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(DepuisQString(code->text()), c.option != 0 ? "ANG" : "");
  }
  FicAffInfosEleveIdent::Services.ChoisirMatiere = nullptr;
}

TEST_F(FicheEleveAffichee, AFieldTypedIsWrittenAtOnce) {
  Montrer({zoe});
  QLineEdit* email = FicAffInfosEleveIdent::Fiche->ZemPanelEmail;
  email->setFocus();
  email->setText(QStringLiteral("zoe@ecole.fr"));
  email->setModified(true);
  emit email->editingFinished();
  QApplication::processEvents();
  EXPECT_EQ(WinEleve::Unite().Valeur(zoe, &TEleve::Email), "zoe@ecole.fr");
}

// The birth date is not free text: a double click on its field opens the
// program's date entry over it; the date validated with Enter is written,
// and today's date, where the entry starts for a student without one,
// stands for no date.
TEST_F(FicheEleveAffichee, TheBirthDateIsEnteredInTheProgramsDateEntry) {
  Montrer({zoe});
  QLineEdit* champ = FicAffInfosEleveIdent::Fiche->ZemPanelDateNaissance;
  EXPECT_TRUE(champ->isReadOnly());
  ASSERT_TRUE(champ->isVisible());
  struct Cas {
    TDateTime choisie, attendue;
  } const cas[] = {
      {EncodeDate(2011, 9, 15), EncodeDate(2011, 9, 15)},
      {zem::Date(), 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.attendue);
    TDateTime depart = -1;
    QTimer::singleShot(0, [&] {
      // Over the field, in its box (the sheet's panel is lent to the display).
      auto* saisie = champ->parentWidget()->findChild<TChampsSkinSaisieDate*>();
      ASSERT_NE(saisie, nullptr);
      ASSERT_TRUE(saisie->isVisible());
      depart = saisie->Date();
      saisie->SetDate(c.choisie);
      tests::Taper(saisie, Qt::Key_Return);
    });
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(4, 4), champ->mapToGlobal(QPointF(4, 4)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(champ, &dbl);
    QApplication::processEvents();
    EXPECT_EQ(WinEleve::Unite().Valeur(zoe, &TEleve::Date), c.attendue);
    // The entry starts on the stored date, today without one.
    EXPECT_EQ(depart, &c == &cas[0] ? EncodeDate(2010, 3, 4) : EncodeDate(2011, 9, 15));
  }
  EXPECT_TRUE(champ->text().trimmed().isEmpty());
}

TEST_F(FicheEleveAffichee, AGuardianEnteredIsGivenOnceToTheStudent) {
  Montrer({zoe});
  Fiche->OngletInfosEleve->setCurrentIndex(1);  // as a click does
  QApplication::processEvents();
  ASSERT_TRUE(FicAffInfosEleveResp::EstAttache());
  TFicheAffichageInfosEleveResp& r = *FicAffInfosEleveResp::Fiche;
  EXPECT_FALSE(r.Resp[0].ZemPanelResp->isEnabled());
  const std::uint32_t civilite = WinSaisieResponsable::CivilitesParNom().back();
  bool destinataireInitial = false;
  FicAffSaisieInfosResponsable::Services.Saisir = [&](TSaisieResponsable& s, std::uint32_t,
                                             std::uint32_t& identifie) {
    destinataireInitial = s.Destinataire;
    s.Civilite = civilite;
    s.Nom = "ZOLA";
    s.Prenoms = "Émile";
    s.Telephone = "0102030405";
    identifie = 0;
    return true;
  };
  r.BtnResponsableClic(1);
  QApplication::processEvents();
  EXPECT_TRUE(destinataireInitial);  // no other guardian: he receives the letters
  const std::uint32_t pere = WinResponsable::NumeroResponsable1DeLEleve(zoe);
  ASSERT_NE(pere, 0u);
  EXPECT_EQ(r.Resp[0].ZemPanelNomResp->text(), QStringLiteral("ZOLA"));
  EXPECT_EQ(r.Resp[0].MaskTel->text(), QStringLiteral("0102030405"));
  // The second guardian's entry identifies the first one: refused.
  FicAffSaisieInfosResponsable::Services.Saisir = [&](TSaisieResponsable& s, std::uint32_t exclu,
                                             std::uint32_t& identifie) {
    EXPECT_EQ(exclu, pere);
    s.Civilite = civilite;
    identifie = pere;
    return true;
  };
  r.BtnResponsableClic(2);
  EXPECT_EQ(WinResponsable::NumeroResponsable2DeLEleve(zoe), 0u);
  ASSERT_FALSE(reponses.MessagesAffiches().empty());
  EXPECT_EQ(reponses.MessagesAffiches().back().Texte,
            Traduction::Traduire("FicAffInfosEleveRespMemeResponsable"));
}

struct PermanencesAffichees : ::testing::Test, EcoleGrilles {
  TFicheAffPermanenceEleve* Fiche = nullptr;
  std::uint32_t a = 0, b = 0;
  PermanencesAffichees() {
    a = NouvelEleve("ARNAUD", "Léa");
    b = NouvelEleve("BRUN", "Tom");
    for (const std::uint32_t e : {a, b}) EXPECT_TRUE(RE::CreerRelationRessourceEleve(c6A, e, 2));
    // 6A at places 1 and 4 of the first day of every week.
    Cours(Francais, 1, 2, {{2, c6A}}, 1);
    Cours(Maths, 1, 2, {{2, c6A}}, 4);
    Fiche = new TFicheAffPermanenceEleve;
    Fiche->resize(1100, 700);
    Fiche->show();
    Fiche->Entrer();
    // Every regime and exit regime ticked, week 1.
    std::vector<std::uint32_t> tous, sorties;
    for (TCheckBoxArticle* x : Fiche->Regimes().Boites) tous.push_back(x->Numero);
    for (TCheckBoxArticle* x : Fiche->RegimesSortie().Boites) sorties.push_back(x->Numero);
    Fiche->Regimes().Cocher(tous);
    Fiche->RegimesSortie().Cocher(sorties);
    Fiche->ChoisirSemaine(1);
    Fiche->CBPlageDebutFin->setChecked(false);
    Fiche->Actualiser(0);
    QApplication::processEvents();
  }
  ~PermanencesAffichees() override {
    Fiche->Sortir();
    delete Fiche;
  }
};

TEST_F(PermanencesAffichees, AClickOnASlotListsItsStudentsByClass) {
  EXPECT_EQ(Fiche->GrillePlagesPermanence->ColCount(), WinPermanenceClasse::NombreJours());
  EXPECT_EQ(Fiche->GrillePlagesPermanence->RowCount(), WinPermanenceClasse::PlacesParJour());
  // Between the two courses: places 2 and 3 in one slot.
  const TPlagePermanence* p = Fiche->Permanence().PlagePermanence(2);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Nombre, 2);
  EXPECT_EQ(p->Eleves.size(), 2u);
  EXPECT_EQ(Fiche->Infos().NombreLignes(), 0u);
  Fiche->GrillePlagesPermanenceSurGrilleMouseDown(0, 3);
  EXPECT_EQ(Fiche->PlageSelectionnee(), p);
  ASSERT_EQ(Fiche->Infos().NombreLignes(), 3u);  // 6A, then its two students
  EXPECT_TRUE(Fiche->Infos().EstEntete(0));
  EXPECT_EQ(Fiche->ListeEleves->GetRowCount(), Fiche->ListeEleves->GetFixedRows() + 3);
  // Nothing ticked among the exit regimes: the class alone.
  Fiche->RegimesSortie().Cocher({});
  Fiche->ReconstruireListe();
  EXPECT_EQ(Fiche->Infos().NombreLignes(), 1u);
  // A click outside any slot changes nothing.
  Fiche->GrillePlagesPermanenceSurGrilleMouseDown(0, 1);
  EXPECT_EQ(Fiche->PlageSelectionnee(), p);
}

// A stand-in for a meetings display hosted by the guardian tabs.
int hebergesDetruits = 0;
struct AffichageHeberge : TFormAffichageZEM {
  QLabel* Panneau = new QLabel(QStringLiteral("hébergé"), this);
  int Actualisations = 0;
  AffichageHeberge() { DefinirPanneauPrincipal(Panneau); }
  ~AffichageHeberge() override { ++hebergesDetruits; }
  void Actualiser(std::int32_t) override { ++Actualisations; }
};

struct OngletsResponsables : ::testing::Test, EcoleGrilles {
  QWidget hote;
  TFicheAffichageOngletResponsable* Fiche =
      new TFicheAffichageOngletResponsable(TGenreOngletResponsable::Grille);
  std::uint32_t eleve = 0, pere = 0;
  OngletsResponsables() {
    eleve = NouvelEleve("ZOLA", "Zoé");
    EXPECT_TRUE(WinResponsable::CreerResponsable("ZOLA", "Émile", "", WinSaisieResponsable::CivilitesParNom().back()));
    pere = WinResponsable::Unite().NumeroCourant();
    EXPECT_TRUE(WinInfosEleve::DonnerResponsable(eleve, 1, pere, true, false));
    Selectionner({eleve});
    FicAffOngletResponsableRencontre::Services.CreerGrille = [] { return new AffichageHeberge; };
    hebergesDetruits = 0;
    hote.resize(800, 600);
    hote.show();
  }
  ~OngletsResponsables() override {
    Fiche->Detacher();
    delete Fiche;
    FicAffOngletResponsableRencontre::Services = {};
    WinResponsable::GenreResponsablesRencontre = 3;
    WinAffichage::ViderSelectionsListes();
  }
  QWidget* ParentDuHeberge() const {
    return Fiche->AffichageHeberge()->PanneauPrincipal()->parentWidget();
  }
};

TEST_F(OngletsResponsables, TheHostedDisplayGoesToTheGuardianAddressed) {
  WinResponsable::GenreResponsablesRencontre = 3;
  Fiche->Attacher(&hote);
  ASSERT_NE(Fiche->AffichageHeberge(), nullptr);
  EXPECT_TRUE(FicAffOngletResponsableRencontre::GrilleEntree);
  // Both guardians together: no tabs, the whole display.
  EXPECT_FALSE(Fiche->PageControlResponsable->isVisible());
  EXPECT_EQ(ParentDuHeberge(), Fiche->PanelAffichageOngletResponsable);
  WinResponsable::GenreResponsablesRencontre = 1;
  Fiche->Actualiser(0);
  EXPECT_TRUE(Fiche->PageControlResponsable->isVisible());
  EXPECT_EQ(ParentDuHeberge(), Fiche->PanelResponsable1);
  EXPECT_EQ(DepuisQString(Fiche->PageControlResponsable->tabText(0)),
            WinResponsable::NomCompletResponsable(pere));
  EXPECT_TRUE(Fiche->PageControlResponsable->tabText(1).isEmpty());  // no second guardian
  // A click on the empty tab still addresses the second guardian.
  Fiche->PageControlResponsable->setCurrentIndex(1);
  EXPECT_EQ(WinResponsable::GenreResponsablesRencontre, 2);
  EXPECT_EQ(ParentDuHeberge(), Fiche->PanelResponsable2);
  EXPECT_GE(static_cast<AffichageHeberge*>(Fiche->AffichageHeberge())->Actualisations, 3);
  // Entered again: the first hosted display is freed before the second is made.
  Fiche->Detacher();
  EXPECT_FALSE(FicAffOngletResponsableRencontre::GrilleEntree);
  EXPECT_EQ(hebergesDetruits, 1);
  Fiche->Attacher(&hote);
  Fiche->Entrer();
  EXPECT_EQ(hebergesDetruits, 2);
}

// The four tab forms are one form told by the display it hosts: each makes
// its own display, is named after it, flags its own being entered and says
// its own message when no student is chosen.
TEST_F(OngletsResponsables, EachKindHostsItsOwnDisplayUnderItsOwnNames) {
  namespace F = FicAffOngletResponsableRencontre;
  struct TCas {
    TGenreOngletResponsable Genre;
    const char* Classe;
    const char* Panneau;
    const char* Pages;
    const char* Message;
    bool* Entree;
  };
  const TCas cas[] = {
      {TGenreOngletResponsable::Disponibilite, "TFicheAffichageOngletDisponibiliteResponsable",
       "PanelAffichageDisponibiliteOngletResponsable", "PageControlDisponibiliteResponsable",
       "FicAffOngletResponsableDisponibiliteRencontreSansSelec3", &F::DisponibiliteEntree},
      {TGenreOngletResponsable::Grille, "TFicheAffichageOngletGrilleResponsable",
       "PanelAffichageGrilleOngletResponsable", "PageControlGrilleResponsable",
       "FicAffOngletResponsableGrilleRencontreSansSelec3", &F::GrilleEntree},
      {TGenreOngletResponsable::Desideratas, "TFicheAffichageOngletDesideratasResponsable",
       "PanelAffichageDesideratasOngletResponsable", "PageControlDesideratasResponsable",
       "FicAffOngletResponsableDesideratasRencontreSansSelec3", &F::DesideratasEntree},
      {TGenreOngletResponsable::ListeRencontre, "TFicheAffichageOngletListeRencontreResponsable",
       "PanelAffichageListeRencontreOngletResponsable", "PageControlListeRencontreResponsable",
       "FicAffOngletResponsableListeRencontreSansSelec3", &F::ListeRencontreEntree},
  };
  // Each display made says which kind asked for it.
  static TGenreOngletResponsable cree;
  const auto creer = [](TGenreOngletResponsable g) {
    return [g]() -> TFormAffichageZEM* {
      cree = g;
      return new AffichageHeberge;
    };
  };
  F::Services.CreerDisponibilite = creer(TGenreOngletResponsable::Disponibilite);
  F::Services.CreerGrille = creer(TGenreOngletResponsable::Grille);
  F::Services.CreerDesideratas = creer(TGenreOngletResponsable::Desideratas);
  F::Services.CreerListeRencontre = creer(TGenreOngletResponsable::ListeRencontre);
  bool sansResponsable = false;
  F::Services.ExisteEleveSansResponsable = [&] { return sansResponsable; };
  WinResponsable::GenreResponsablesRencontre = 1;
  for (const TCas& c : cas) {
    TFicheAffichageOngletResponsable f(c.Genre);
    EXPECT_STREQ(f.ClasseFiche(), c.Classe);
    EXPECT_EQ(DepuisQString(f.PanelAffichageOngletResponsable->objectName()), c.Panneau);
    EXPECT_EQ(DepuisQString(f.PageControlResponsable->objectName()), c.Pages);
    cree = c.Genre == TGenreOngletResponsable::Grille ? TGenreOngletResponsable::Disponibilite
                                                       : TGenreOngletResponsable::Grille;
    sansResponsable = false;
    f.Attacher(&hote);
    ASSERT_NE(f.AffichageHeberge(), nullptr) << c.Classe;
    EXPECT_EQ(cree, c.Genre) << c.Classe;
    for (const TCas& autre : cas) EXPECT_EQ(*autre.Entree, &autre == &c) << c.Classe;
    EXPECT_EQ(DepuisQString(f.LabelSansSelection->text()), Traduction::Traduire(c.Message));
    EXPECT_EQ(f.AffichageHeberge()->PanneauPrincipal()->parentWidget(), f.PanelResponsable1);
    EXPECT_TRUE(f.AffichageHeberge()->PanneauPrincipal()->isVisible()) << c.Classe;
    // A student without guardian: the same two lines on every kind.
    sansResponsable = true;
    f.Actualiser(0);
    EXPECT_EQ(DepuisQString(f.LabelSansSelection->text()),
              Traduction::Traduire("FicAffOngletResponsableDesideratasRencontreSansSelec1") + "\n" +
                  Traduction::Traduire("FicAffOngletResponsableDesideratasRencontreSansSelec2"));
    f.Detacher();
    EXPECT_FALSE(*c.Entree);
    EXPECT_EQ(f.AffichageHeberge(), nullptr);
  }
}

struct IdentiteProfesseurAffichee : ::testing::Test, EcoleGrilles {
  QWidget hote;
  TFicheAffichageIdentiteProfesseur* Fiche = new TFicheAffichageIdentiteProfesseur;
  IdentiteProfesseurAffichee() {
    WinAffichage::ViderSelectionsListes();
    hote.resize(500, 400);
    hote.show();
    Fiche->Attacher(&hote);
  }
  ~IdentiteProfesseurAffichee() override {
    Fiche->Detacher();
    delete Fiche;
    WinAffichage::ViderSelectionsListes();
  }
};

TEST_F(IdentiteProfesseurAffichee, TheSheetShowsTheTeacherSelected) {
  EXPECT_EQ(Fiche->Professeur(), 0u);
  EXPECT_FALSE(Fiche->PanelIdentiteProfesseur->isVisible());
  Traces::InsererTrie(Martin, WinAffichage::InfosListe(2).Selection);
  Fiche->Actualiser(0);
  EXPECT_EQ(Fiche->Professeur(), Martin);
  EXPECT_TRUE(Fiche->PanelIdentiteProfesseur->isVisible());
  const auto* identite = Fiche->PanelIdentiteProfesseur->findChild<QLabel*>();
  ASSERT_NE(identite, nullptr);
  EXPECT_NE(DepuisQString(identite->text()).find("Martin"), std::string::npos);
}

}  // namespace
}  // namespace zem::tests
