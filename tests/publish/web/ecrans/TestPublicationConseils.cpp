// The councils' planning of a session of the generated collège published as
// the menu command does it from the councils' planning display: the
// dispatcher's entry, the council publication window answered "Publier",
// the drawing's pages written as pictures of the council sessions' folder
// dated with the window's dates, then the pages made from them. The
// window's block: its layout written by hand from its offsets, its reading
// by version, its defaults and the session's bounds; its date rule and its
// legends' width; the council print settings untouched by a stay.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "framework/FIO.h"
#include "framework/noyau/VclDialogue.h"
#include "model/councils/WinAffSessionConseil.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinSessionConseil.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "print/ImprimantesDeTest.h"
#include "print/framework/ParametresConseilsPlannings.h"
#include "print/framework/PatieImp.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPrUtl.h"
#include "print/plannings/FicPrCplHTML.h"
#include "print/plannings/FicPrZEMActualiseHTML.h"
#include "print/plannings/WinImpression.h"
#include "publish/web/FicHTML.h"
#include "publish/web/WinAffHTML.h"
#include "publish/web/WinHTML.h"
#include "store/NetBases.h"
#include "store/OctetsFichier.h"
#include "store/Xi.h"
#include "publish/web/PublicationDeTest.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "tests/generateur/Generateur.h"
#include "ui/controls/ChaineQt.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinDateEdit.h"
#include "ui/skin/XebsSkinEdit.h"

namespace zem::tests::conseilsweb {
namespace {

namespace fs = std::filesystem;
namespace U = WinPrUtl;
namespace CH = FicPrCplHTML;
namespace CP = ParametresConseilsPlannings;
using F = TFicheImprimerConseilsPlanningsHTML;

struct College {
  BaseDesGrilles base;
  generateur::TBaseGeneree g;
};

class PublicationConseils : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string erreur;
    ASSERT_TRUE(generateur::Generer(2026, generateur::College(), college_->g, &erreur)) << erreur;
    WinEffectif::CalculerEffectifs();
    InstallerImprimantesDeTest();
    fichierAvant_ = NetBases::FichierCourant;
    NetBases::FichierCourant = dossier_.fichier("College/College.zem");
    fs::create_directories(FIO::VersChemin(dossier_.fichier("College")));
    // A session of five worked days from the first Monday of the year,
    // four places a day, a council for two classes, both placed.
    lundi_ = std::floor(WinPreference::InfosBaseCourante().DateDebutAnnee) + 14;
    for (int i = 0; i < 7 && WinJoursOuvres::IndiceDuJourDeLaDate(lundi_) != 0; ++i) lundi_ += 1;
    ASSERT_TRUE(WinSessionConseil::CreerSessionConseil("1er trimestre", lundi_, lundi_ + 4));
    session_ = WinSessionConseil::Unite().NumeroCourant();
    TSessionConseil& s = *WinSessionConseil::Unite().Tampon();
    s.DureeParJour = 4;
    s.PlacesParHeure = 2;
    s.PlacesDansSession = 4 * s.JoursDansSession;
    ASSERT_TRUE(Xi::Modifier(WinSessionConseil::Unite().Handle()));
    WinConseilDeClasse::TParamCreationConseil p;
    p.Classes = {college_->g.Classes[0], college_->g.Classes[1]};
    ASSERT_TRUE(WinConseilDeClasse::CreerConseilsDeSession(session_, p));
    ASSERT_EQ(p.ConseilsCrees.size(), 2u);
    std::int32_t place = 1;
    for (const std::uint32_t c : p.ConseilsCrees) {
      ASSERT_TRUE(WinCours::AllerAuCours(WinConseilDeClasse::Unite().Vue()[c].Cours));
      WinCours::Unite().Tampon()->Place = place;
      WinCours::Unite().Tampon()->Etat = 3;
      ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
      place += 5;
    }
    WinAffSessionConseil::ChoisirSession(session_);
    composition_.GenreListe = 10;
    WinAffichage::DefinirCompositionCourante(&composition_);
    WinAffichage::GroupeDeTravailCourant = 7;
    WinAffichage::DefinirAffichageCourantOnglet("CONS", "CONS", 5);
    WinAffichage::EtatAffichages.PlanningConseils = true;
    patience_ = PatieImp::Services;
    dispatcher_ = WinImpression::Services;
    PatieImp::Services.PatienterImpression = nullptr;
    WinImpression::Services.OuvrirSupervisionPages = [this] { ++supervisions_; };
    CP::InitialiserParametresConseilsPlannings(false);
    CH::InitialiserParametresImpression(true);
  }
  void TearDown() override {
    NetBases::FichierCourant = fichierAvant_;
    PatieImp::Services = patience_;
    WinImpression::Services = dispatcher_;
    WinAffichage::EtatAffichages.PlanningConseils = false;
    WinAffichage::DefinirCompositionCourante(nullptr);
    WinAffichage::GroupeDeTravailCourant = 0;
    WinAffSessionConseil::ChoisirSession(0);
    U::ModeHTML = false;
    U::RegenerationWeb = false;
    ZemCanvasDestination().SetSurImprimante(false);
    ZemCanvasDestination().SetAvecZoom(true);
    WinHTML::DetruireImagesPublication();
    CH::SauvegardeEnAttente = false;
    generateur::LibererCollege();
  }
  std::string Racine() const { return dossier_.fichier("College/College_Html"); }
  void Publier(const std::function<void(F&)>& repondre) {
    QTimer::singleShot(0, [this, repondre] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<F*>(w); f && f->isVisible()) {
          ++fenetres_;
          repondre(*f);
        }
    });
    U::ModeHTML = true;
    ASSERT_TRUE(WinImpression::Imprimer("IMPSPPLANNCONSEIL", "MENU", "PUBLIHTML"));
    U::ModeHTML = false;
  }

  std::unique_ptr<College> college_ = std::make_unique<College>();
  TCompositionAffichage composition_;
  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  decltype(PatieImp::Services) patience_;
  WinImpression::TServices dispatcher_;
  std::string fichierAvant_;
  TDateTime lundi_ = 0;
  std::uint32_t session_ = 0;
  int supervisions_ = 0, fenetres_ = 0;
};

TEST_F(PublicationConseils, TheSessionIsPublishedWithTheDatesChosenAndThePrintSettingsStayTheirs) {
  const std::vector<std::uint8_t> avant = CP::Octets();
  TDateTime debutMontre = 0, finMontree = 0;
  std::string titre, bouton;
  bool apercu = false;
  Publier([&](F& f) {
    titre = f.Caption();
    bouton = DepuisQString(f.BtnPublier->text());
    apercu = f.BtnPrevoir->isEnabled();
    EXPECT_FALSE(f.BtnImprimerPlanning->isVisible());
    EXPECT_FALSE(f.ComboBoxNumCopies->isVisible());
    debutMontre = f.ZemDateTimePickerDateDebut->Date();
    finMontree = f.ZemDateTimePickerDateFin->Date();
    // The dates narrowed to the second and fourth days.
    f.ZemDateTimePickerDateFin->SetDate(lundi_ + 3);
    f.ZemDateTimePickerDateDebut->SetDate(lundi_ + 1);
    f.BtnPublierClick();
  });
  EXPECT_EQ(fenetres_, 1);
  EXPECT_EQ(titre, "Publier les plannings des conseils");
  EXPECT_EQ(bouton, "Publier");
  EXPECT_TRUE(apercu);
  EXPECT_EQ(debutMontre, lundi_) << "the stay opens on the whole session";
  EXPECT_EQ(finMontree, lundi_ + 4);
  EXPECT_EQ(CH::ParametresImpressionConseilsHTML.DateDebut, lundi_ + 1);
  EXPECT_EQ(CH::ParametresImpressionConseilsHTML.DateFin, lundi_ + 3);
  EXPECT_EQ(CH::ParametresImpressionConseilsHTML.Commentaire.str(), "")
      << "no title comment of its own";
  EXPECT_EQ(CP::Octets(), avant) << "the council print settings are the print's again";
  EXPECT_EQ(supervisions_, 1);
  const std::string dossier = Racine() + "/" + WinHTML::RepertoireGenre(WinHTML::GenreSessions);
  const std::vector<std::string> images = FichiersDExtension(dossier, ".gif");
  ASSERT_EQ(images.size(), 1u);
  EXPECT_NE(images[0].find("_cons_" + WinHTML::DatesEntre(lundi_ + 1, lundi_ + 3)),
            std::string::npos)
      << images[0];
  EXPECT_FALSE(FichiersDExtension(dossier, ".html").empty());
}

TEST_F(PublicationConseils, ADateOutsideTheSessionIsRefusedAndTwoDatesInTheWrongOrderExchanged) {
  reponses_.Repondre(mrOk);
  Publier([&](F& f) {
    f.ZemDateTimePickerDateDebut->SetDate(lundi_ - 3);
    EXPECT_EQ(reponses_.MessagesAffiches().size(), 1u);
    EXPECT_EQ(f.ZemDateTimePickerDateDebut->Date(), lundi_);
    f.ZemDateTimePickerDateFin->SetDate(lundi_ + 1);
    f.ZemDateTimePickerDateDebut->SetDate(lundi_ + 3);
    f.CancelBtn->click();
  });
  EXPECT_EQ(CH::ParametresImpressionConseilsHTML.DateDebut, lundi_ + 1);
  EXPECT_EQ(CH::ParametresImpressionConseilsHTML.DateFin, lundi_ + 3);
  EXPECT_EQ(supervisions_, 0);
  EXPECT_FALSE(fs::exists(FIO::VersChemin(Racine())));
}

TEST_F(PublicationConseils, ALegendWidthAboveFiveCentimetresGivesTheEditsFiveBack) {
  std::string texte;
  Publier([&](F& f) {
    f.EditTailleNoms->SetText("5,1");
    f.EditTailleNoms->OnExit(*f.EditTailleNoms);
    texte = f.EditTailleNoms->Text();
    f.CancelBtn->click();
  });
  EXPECT_EQ(texte.find('5'), 0u) << texte;
  EXPECT_LE(CH::ParametresImpressionConseilsHTML.TailleLegendes, 50);
  EXPECT_GT(CH::ParametresImpressionConseilsHTML.TailleLegendes, 0);
}

// The web pages window asks for a session's page: the council window in
// its regeneration mode draws that session's picture again in its place.
TEST_F(PublicationConseils, ASessionsPageIsDrawnAgainFromTheWebPagesWindowsList) {
  Publier([](F& f) { f.BtnPublierClick(); });
  const std::string dossier = Racine() + "/" + WinHTML::RepertoireGenre(WinHTML::GenreSessions);
  const std::vector<std::string> images = FichiersDExtension(dossier, ".gif");
  ASSERT_EQ(images.size(), 1u);
  fs::remove(FIO::VersChemin(dossier + "/" + images[0]));
  TFichierARegenerer fichier;
  fichier.FixerGenreImage(WinHTML::ImageConseil);
  fichier.FixerGenrePublication(WinHTML::GenreSessions);
  fichier.FixerRessource(session_);
  FicHTML::FichiersARegenerer = {fichier};
  WinAffSessionConseil::ChoisirSession(0);
  bool regeneration = false;
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<F*>(w); f && f->isVisible()) {
        regeneration = U::RegenerationWeb && !f->BtnPrevoir->isEnabled();
        f->BtnPublierClick();
      }
  });
  WinImpression::RegenererPage(0);
  FicHTML::FichiersARegenerer.clear();
  EXPECT_TRUE(regeneration);
  EXPECT_FALSE(U::RegenerationWeb);
  EXPECT_EQ(WinAffSessionConseil::SessionCourante(), 0u) << "the session shown is back";
  EXPECT_EQ(FichiersDExtension(dossier, ".gif"), images) << "drawn again under its own name";
}

// A page of some days of the session is drawn again for those days, not
// for the whole session the window would otherwise open on.
TEST_F(PublicationConseils, ASessionsPageDrawnAgainKeepsTheDaysItShowed) {
  Publier([this](F& f) {
    f.ZemDateTimePickerDateFin->SetDate(lundi_ + 3);
    f.ZemDateTimePickerDateDebut->SetDate(lundi_ + 1);
    f.BtnPublierClick();
  });
  const std::string dossier = Racine() + "/" + WinHTML::RepertoireGenre(WinHTML::GenreSessions);
  const std::vector<std::string> images = FichiersDExtension(dossier, ".gif");
  ASSERT_EQ(images.size(), 1u);
  TFichierARegenerer fichier;
  fichier.FixerGenreImage(WinHTML::ImageConseil);
  fichier.FixerGenrePublication(WinHTML::GenreSessions);
  fichier.FixerRessource(session_);
  fichier.FixerDates(lundi_ + 1, lundi_ + 3);
  FicHTML::FichiersARegenerer = {fichier};
  TDateTime debut = 0, fin = 0;
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<F*>(w); f && f->isVisible()) {
        debut = f->ZemDateTimePickerDateDebut->Date();
        fin = f->ZemDateTimePickerDateFin->Date();
        f->BtnPublierClick();
      }
  });
  WinImpression::RegenererPage(0);
  FicHTML::FichiersARegenerer.clear();
  EXPECT_EQ(debut, lundi_ + 1);
  EXPECT_EQ(fin, lundi_ + 3);
  EXPECT_EQ(FichiersDExtension(dossier, ".gif"), images) << "the same days, under the same name";
}

TEST_F(PublicationConseils, InRegenerationPublierTakesItsCaptionAndThePreviewIsOff) {
  CH::InitialiserParametresImpression(false);
  U::RegenerationWeb = true;
  F f;
  EXPECT_EQ(f.BtnPublier->text(), QStringLiteral("R\u00e9g\u00e9n\u00e9rer"));
  EXPECT_FALSE(f.BtnPrevoir->isEnabled());
}

// The 864 bytes written by hand from the layout's offsets, read into the
// block, written back the same; files before 12.0.2 hold no block.
TEST_F(PublicationConseils, TheBlockIsItsLayoutsBytesAndOnlyFilesOf1202OnHoldIt) {
  std::vector<std::uint8_t> o(864, 0);
  o[0] = 1;   // days without councils
  o[2] = 1;   // pale fill
  o[9] = 1;   // portrait
  OctetsFichier::Ecrire32(o.data() + 16, 1);
  OctetsFichier::Ecrire32(o.data() + 20, 11);  // left margin
  OctetsFichier::Ecrire32(o.data() + 24, 12);
  OctetsFichier::Ecrire32(o.data() + 28, 13);
  OctetsFichier::Ecrire32(o.data() + 32, 14);
  OctetsFichier::Ecrire32(o.data() + 40, 3);   // last place
  OctetsFichier::Ecrire32(o.data() + 44, 9);   // wished size
  OctetsFichier::Ecrire32(o.data() + 48, 25);  // legends
  OctetsFichier::Ecrire32(o.data() + 52, 2);
  OctetsFichier::Ecrire32(o.data() + 56, 8);
  OctetsFichier::Ecrire32(o.data() + 60, 3);
  OctetsFichier::Ecrire32(o.data() + 64, 10);
  OctetsFichier::Ecrire32(o.data() + 68, 7);   // days a page
  const auto chaine = [&o](std::size_t at, const char* t) {
    o[at] = static_cast<std::uint8_t>(std::strlen(t));
    std::memcpy(o.data() + at + 1, t, std::strlen(t));
  };
  chaine(76, "Titre");
  chaine(332, "Pied");
  chaine(588, "Arial");
  const double debut = lundi_, fin = lundi_ + 4;
  std::memcpy(o.data() + 848, &debut, 8);
  std::memcpy(o.data() + 856, &fin, 8);
  const std::string octets(o.begin(), o.end());
  struct Cas {
    std::uint32_t sousVersion, release;
    bool lu;
  };
  for (const Cas c : {Cas{0, 1, false}, Cas{0, 2, true}, Cas{1, 0, true}}) {
    SCOPED_TRACE(c.release);
    CH::InitialiserParametresImpression(false);
    TypeVersion v{};
    v.Version = 12;
    v.SousVersion = c.sousVersion;
    v.Release = c.release;
    std::istringstream i(octets);
    EXPECT_TRUE(CH::LireParametresImpression(&i, v));
    const TypeParametresConseilsPlannings& b = CH::ParametresImpressionConseilsHTML;
    EXPECT_EQ(b.MargeGauche, c.lu ? 11 : 10);
    if (!c.lu) continue;
    EXPECT_EQ(b.MargeBas, 14);
    EXPECT_EQ(b.JoursParPage, 7);
    EXPECT_EQ(b.Commentaire.str(), "Titre");
    EXPECT_EQ(b.DateFin, lundi_ + 4);
    EXPECT_FALSE(CH::ParametresImpressionIncorrects());
    std::ostringstream e;
    ASSERT_TRUE(CH::EcrireParametresImpression(&e));
    EXPECT_EQ(e.str(), octets);
  }
  TypeVersion v{};
  v.Version = 12;
  v.Release = 2;
  std::istringstream court(octets.substr(0, 500));
  EXPECT_FALSE(CH::LireParametresImpression(&court, v));
}

// The publication section of the base's settings file carries both
// publication windows' blocks, the councils' last: written, reset, read
// back the same; a file of 12.0.1 holds neither.
TEST_F(PublicationConseils, ThePublicationSectionKeepsBothWindowsBlocks) {
  namespace AH = FicPrZEMActualiseHTML;
  CH::InitialiserParametresImpression(false);
  AH::InitialiserParametresImpression(false);
  CH::ParametresImpressionConseilsHTML.JoursParPage = 5;
  AH::ParametresImpressionEmploiDuTempsActualiseHTML.MargeBas[3] = 21;
  std::ostringstream o;
  ASSERT_TRUE(WinImpression::EcrireParametresPublication(&o));
  const std::vector<std::uint8_t> conseils = CH::Octets();
  ASSERT_GE(o.str().size(), 864u + 3580u);
  EXPECT_EQ(o.str().substr(o.str().size() - 864), std::string(conseils.begin(), conseils.end()))
      << "the councils' block comes last";
  TypeVersion v{};
  v.Version = 12;
  v.Release = 2;
  WinImpression::ReinitialiserParametresPublication(false);
  EXPECT_EQ(CH::ParametresImpressionConseilsHTML.JoursParPage, 12);
  std::istringstream i(o.str());
  ASSERT_TRUE(WinImpression::LireParametresPublication(&i, v));
  EXPECT_EQ(CH::ParametresImpressionConseilsHTML.JoursParPage, 5);
  EXPECT_EQ(AH::ParametresImpressionEmploiDuTempsActualiseHTML.MargeBas[3], 21);
}

TEST_F(PublicationConseils, TheDefaultsTakeTheSessionsBoundsAndNoTitleOrFooter) {
  CH::InitialiserParametresImpression(false);
  const TypeParametresConseilsPlannings& b = CH::ParametresImpressionConseilsHTML;
  EXPECT_FALSE(CH::ParametresImpressionIncorrects());
  EXPECT_EQ(b.PremierePlace, 0);
  EXPECT_EQ(b.DernierePlace, 3);
  EXPECT_EQ(b.DateDebut, lundi_);
  EXPECT_EQ(b.DateFin, lundi_ + 4);
  EXPECT_EQ(b.JoursParPage, 12);
  EXPECT_EQ(b.Police.str(), "Arial");
  EXPECT_EQ(b.Commentaire.str(), "");
  EXPECT_EQ(b.PiedDePage.str(), "");
  // Another session's bounds, the options kept.
  CH::ParametresImpressionConseilsHTML.JoursParPage = 3;
  ASSERT_TRUE(WinSessionConseil::CreerSessionConseil("2e trimestre", lundi_ + 7, lundi_ + 8));
  CH::ChargerBornesSession(WinSessionConseil::Unite().NumeroCourant());
  EXPECT_EQ(b.DateDebut, lundi_ + 7);
  EXPECT_EQ(b.DateFin, lundi_ + 8);
  EXPECT_EQ(b.JoursParPage, 3);
  // Zeros only: an empty block, which breaks the rules.
  CH::InitialiserParametresImpression(true);
  EXPECT_TRUE(CH::ParametresImpressionIncorrects());
}

}  // namespace
}  // namespace zem::tests::conseilsweb
