// The actualised week of the generated collège's teachers published as the
// menu command does it from an actualised display: the dispatcher's entry,
// the publication window of the actualised timetables answered "Publier",
// the print engine drawing the week of each teacher as a week's picture of
// the teachers' folder, dated with that week, then the pages made from
// them; a base in a temporary folder. A folder that cannot be made: one
// message, nothing drawn, no web pages window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "framework/FIO.h"
#include "framework/noyau/VclDialogue.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinPreference.h"
#include "print/ImprimantesDeTest.h"
#include "print/framework/PatieImp.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPParm.h"
#include "print/framework/WinPrUtl.h"
#include "print/plannings/FicPrZEMActualiseHTML.h"
#include "print/framework/FicPrZEMActualise.h"
#include "print/plannings/WinImpression.h"
#include "publish/web/WinHTML.h"
#include "store/NetBases.h"
#include "publish/web/PublicationDeTest.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "tests/generateur/Generateur.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests::actualisee {
namespace {

namespace fs = std::filesystem;
namespace U = WinPrUtl;
namespace AH = FicPrZEMActualiseHTML;
using F = TFichePrZEMActualiseHTML;
using P = TypeParametresImpressionEmploiDuTemps;

std::string Octets(const P& p) {
  const P avant = WinPParm::ParametresImpressionEmploiDuTemps;
  WinPParm::ParametresImpressionEmploiDuTemps = p;
  std::ostringstream o;
  EXPECT_TRUE(WinPParm::EcrireParametresImpression(&o));
  WinPParm::ParametresImpressionEmploiDuTemps = avant;
  return o.str();
}

struct College {
  BaseDesGrilles base;
  generateur::TBaseGeneree g;
};

class PublicationActualisee : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string erreur;
    ASSERT_TRUE(generateur::Generer(2026, generateur::College(), college_->g, &erreur)) << erreur;
    WinEffectif::CalculerEffectifs();
    InstallerImprimantesDeTest();
    fichierAvant_ = NetBases::FichierCourant;
    NetBases::FichierCourant = dossier_.fichier("College/College.zem");
    fs::create_directories(FIO::VersChemin(dossier_.fichier("College")));
    // The teachers' actualised timetables of the absences work group.
    composition_.GenreListe = 2;
    WinAffichage::DefinirCompositionCourante(&composition_);
    WinAffichage::GenreRessourceAffichee = 0;
    WinAffichage::GroupeDeTravailCourant = 6;
    WinAffichage::TypeListeAffichee = 1;
    WinAffichage::DefinirAffichageCourantOnglet("ABS", "PROF", 3);
    services_ = U::Services;
    patience_ = PatieImp::Services;
    dispatcher_ = WinImpression::Services;
    semaines_ = WinDomaine::SemainesSelectionnees;
    PatieImp::Services.PatienterImpression = nullptr;
    profs_.assign(college_->g.Professeurs.begin(), college_->g.Professeurs.begin() + 3);
    U::Services.InitialiserListeProfesseurs = [this](std::uint16_t) {
      std::vector<U::TLigneListeImprimee> l;
      for (const std::uint32_t p : profs_) l.push_back({p, U::GenreProfesseur, 0});
      return l;
    };
    WinImpression::Services.OuvrirSupervisionPages = [this] { ++supervisions_; };
    WinDomaine::SemainesSelectionnees = TypeDomaineHebdomadaire{};
    WinDomaine::SemainesSelectionnees.Inclure(Semaine);
    WinPParm::InitialiserParametresImpression(false);
    AH::InitialiserParametresImpression(true);
  }
  void TearDown() override {
    NetBases::FichierCourant = fichierAvant_;
    U::Services = services_;
    PatieImp::Services = patience_;
    WinImpression::Services = dispatcher_;
    WinDomaine::SemainesSelectionnees = semaines_;
    WinAffichage::DefinirCompositionCourante(nullptr);
    WinAffichage::GroupeDeTravailCourant = 0;
    U::ModeHTML = false;
    U::ChoixRessourcesImprimees = U::ChoixSelection;
    ZemCanvasDestination().SetSurImprimante(false);
    ZemCanvasDestination().SetAvecZoom(true);
    WinHTML::DetruireImagesPublication();
    AH::SauvegardeEnAttente = false;
    generateur::LibererCollege();
  }
  std::string Racine() const { return dossier_.fichier("College/College_Html"); }
  // Opens the publication from the menu, the window answered by `repondre`.
  void Publier(const std::function<void(F&)>& repondre) {
    QTimer::singleShot(0, [this, repondre] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<F*>(w); f && f->isVisible()) {
          ++fenetres_;
          repondre(*f);
        }
    });
    U::ModeHTML = true;
    ASSERT_TRUE(WinImpression::Imprimer("IMPSPZEMACT", "MENU", "PUBLIHTML"));
    U::ModeHTML = false;
  }

  static constexpr int Semaine = 12;
  std::unique_ptr<College> college_ = std::make_unique<College>();
  std::vector<std::uint32_t> profs_;
  TCompositionAffichage composition_;
  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  U::TServicesWinPrUtl services_;
  decltype(PatieImp::Services) patience_;
  WinImpression::TServices dispatcher_;
  TypeDomaineHebdomadaire semaines_;
  std::string fichierAvant_;
  int supervisions_ = 0, fenetres_ = 0;
};

TEST_F(PublicationActualisee, TheWeekIsPublishedAsDatedWeekPicturesWithTheWindowsSettings) {
  const std::string avant = Octets(WinPParm::ParametresImpressionEmploiDuTemps);
  const std::string actualisee = Octets(FicPrZEMActualise::ParametresImpressionEmploiDuTempsActualise);
  std::string titre;
  std::int32_t margeEnService = -1;
  Publier([&](F& f) {
    titre = f.Caption();
    EXPECT_FALSE(f.BtnImprimer->isVisible());
    EXPECT_FALSE(f.BtnImprimerMailer->isVisible());
    EXPECT_FALSE(f.PanelImprimante->isVisible());
    EXPECT_TRUE(f.BtnPublier->isVisible());
    f.RadioBtnTotalite->SetChecked(true);
    // A margin of the window's own, which the print must not keep.
    AH::ParametresImpressionEmploiDuTempsActualiseHTML.MargeHaut[0] = 25;
    f.BtnPublierClick();
    margeEnService = WinPParm::ParametresImpressionEmploiDuTemps.MargeHaut[0];
  });
  EXPECT_EQ(fenetres_, 1);
  EXPECT_EQ(titre, "Publication des emplois du temps des professeurs");
  EXPECT_EQ(margeEnService, 25) << "the window's settings in force for the run";
  EXPECT_FALSE(AH::ParametresImpressionIncorrects()) << "the zero block was given its defaults";
  EXPECT_EQ(Octets(WinPParm::ParametresImpressionEmploiDuTemps), avant)
      << "the timetable print settings are the print's again";
  EXPECT_EQ(Octets(FicPrZEMActualise::ParametresImpressionEmploiDuTempsActualise), actualisee)
      << "the actualised print's own block is not this window's";
  EXPECT_EQ(supervisions_, 1) << "the web pages window follows the publication";

  const TDateTime lundi =
      std::floor(WinPreference::InfosBaseCourante().DateDebutAnnee) + 7.0 * (Semaine - 1);
  const std::string dates = WinHTML::DatesEntre(lundi, lundi + 6);
  const std::string profs = Racine() + "/" + WinHTML::RepertoireGenre(WinHTML::GenreProfesseurs);
  const std::vector<std::string> images = FichiersDExtension(profs, ".gif");
  ASSERT_EQ(images.size(), profs_.size()) << "one week's picture a teacher";
  for (const std::string& i : images) EXPECT_NE(i.find("_sem_" + dates + ".gif"), std::string::npos) << i;
  const std::vector<std::string> options =
      ValeursHtml(profs + "/_Professeurs.html", "//select[@name='liste']/option/@value");
  ASSERT_EQ(options.size(), profs_.size() + 1);
  for (std::size_t i = 1; i < options.size(); ++i) {
    SCOPED_TRACE(options[i]);
    const std::vector<std::string> semaines =
        ValeursHtml(profs + "/" + options[i], "//select[@name='listeUrl']/option/@value");
    const std::string base = options[i].substr(0, options[i].size() - 5);
    EXPECT_TRUE(std::any_of(semaines.begin(), semaines.end(), [&](const std::string& s) {
      return s.find(base + "_sem_" + dates) != std::string::npos;
    }));
  }
}

TEST_F(PublicationActualisee, AFolderThatCannotBeMadeGivesOneMessageAndNothingElse) {
  // A file in the root's place (the tests run as a user whom no folder
  // right stops): the publication's root cannot be made.
  { std::ofstream(FIO::VersChemin(Racine())) << "x"; }
  reponses_.Repondre(mrOk);
  const std::string avant = Octets(WinPParm::ParametresImpressionEmploiDuTemps);
  Publier([](F& f) {
    f.RadioBtnTotalite->SetChecked(true);
    f.BtnPublierClick();
  });
  EXPECT_EQ(fenetres_, 1);
  EXPECT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_FALSE(fs::is_directory(FIO::VersChemin(Racine())));
  EXPECT_EQ(supervisions_, 0) << "no web pages window after a publication that wrote nothing";
  EXPECT_EQ(Octets(WinPParm::ParametresImpressionEmploiDuTemps), avant);
}

TEST_F(PublicationActualisee, FermerAndAPreviewLeaveTheTimetableSettingsAsTheyWere) {
  const std::string avant = Octets(WinPParm::ParametresImpressionEmploiDuTemps);
  Publier([](F& f) { f.BtnAnnuler->click(); });
  EXPECT_EQ(Octets(WinPParm::ParametresImpressionEmploiDuTemps), avant);
  EXPECT_EQ(supervisions_, 0);
  EXPECT_FALSE(fs::exists(FIO::VersChemin(Racine())));
}

// A control writes the window's block in the slot of the kind, never the
// actualised print's block nor the timetable print settings; the layout
// stays in the window's block after "Fermer".
TEST_F(PublicationActualisee, AControlWritesTheWindowsOwnBlockInItsSlot) {
  AH::InitialiserParametresImpression(false);
  const std::string partage = Octets(WinPParm::ParametresImpressionEmploiDuTemps);
  const std::string actualisee = Octets(FicPrZEMActualise::ParametresImpressionEmploiDuTempsActualise);
  const std::uint8_t avant = AH::ParametresImpressionEmploiDuTempsActualiseHTML.DateEtHoraire[0];
  std::string titre;
  Publier([&](F& f) {
    f.DateEtHoraire->SetChecked(avant == 0);
    titre = f.Caption();
    f.BtnAnnuler->click();
  });
  EXPECT_EQ(AH::ParametresImpressionEmploiDuTempsActualiseHTML.DateEtHoraire[0], avant == 0 ? 1 : 0);
  EXPECT_EQ(AH::ParametresImpressionEmploiDuTempsActualiseHTML.DateEtHoraire[2], avant);
  EXPECT_EQ(AH::ParametresImpressionEmploiDuTempsActualiseHTML.NombreX[0], 1);
  EXPECT_EQ(Octets(WinPParm::ParametresImpressionEmploiDuTemps), partage);
  EXPECT_EQ(Octets(FicPrZEMActualise::ParametresImpressionEmploiDuTempsActualise), actualisee);
  EXPECT_EQ(titre, "Publication des emplois du temps des professeurs");
}

// The window's caption and content by the kind of list: the teachers',
// classes', students' and rooms' publications; groups have no content of
// their own and keep the window's caption.
TEST_F(PublicationActualisee, TheCaptionAndTheContentFollowTheKindOfList) {
  struct Cas {
    std::uint8_t typeListe, genre;
    const char* titre;
    const char* contenu;  // the content group shown, none for groups
  };
  const Cas cas[] = {
      {1, 0, "Publication des emplois du temps des professeurs", "ContenuProfesseurs"},
      {2, 2, "Publication des emplois du temps des classes", "ContenuClasses"},
      {3, 2, "Publication des emplois du temps des élèves", "ContenuClasses"},
      {5, 4, "Publication des emplois du temps des salles", "ContenuSalles"},
      {4, 1, "Publication des emploi du temps", nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.titre);
    WinAffichage::TypeListeAffichee = c.typeListe;
    WinAffichage::GenreRessourceAffichee = c.genre;
    std::string titre;
    std::vector<std::string> contenus;
    Publier([&](F& f) {
      titre = f.Caption();
      for (QWidget* g : {static_cast<QWidget*>(f.ContenuProfesseurs),
                         static_cast<QWidget*>(f.ContenuClasses),
                         static_cast<QWidget*>(f.ContenuSalles)})
        if (g->isVisible()) contenus.push_back(DepuisQString(g->objectName()));
      f.BtnAnnuler->click();
    });
    EXPECT_EQ(titre, c.titre);
    EXPECT_EQ(contenus, c.contenu ? std::vector<std::string>{c.contenu} : std::vector<std::string>{});
  }
}

// A preview no one sees that asks to publish from its first sheet, and the
// timetable settings' top margin each time a page is drawn.
class ApercuQuiPublie final : public U::TApercuPage {
 public:
  explicit ApercuQuiPublie(std::vector<std::int32_t>& marges)
      : image_(200, 280, QImage::Format_RGB32) {
    marges.push_back(WinPParm::ParametresImpressionEmploiDuTemps.MargeHaut[0]);
    image_.fill(Qt::white);
  }
  QImage& Image() override { return image_; }
  bool Boite(std::int32_t&, std::int32_t&) const override { return false; }
  void Afficher(const U::TEtatApercu&) override {
    U::LancerImpressionDemandee = true;
    U::ContinuerApercu = false;
  }

 private:
  QImage image_;
};

// "Aperçu", then the publication asked from the preview: both runs with the
// window's settings, the week's pictures written, the timetable settings
// put back once, after the stay.
TEST_F(PublicationActualisee, PublishingFromThePreviewDrawsWithTheWindowsSettingsThroughout) {
  std::vector<std::int32_t> marges;
  U::Services.CreerApercu = [&marges]() -> std::unique_ptr<U::TApercuPage> {
    return std::make_unique<ApercuQuiPublie>(marges);
  };
  const std::string avant = Octets(WinPParm::ParametresImpressionEmploiDuTemps);
  Publier([](F& f) {
    f.RadioBtnTotalite->SetChecked(true);
    AH::ParametresImpressionEmploiDuTempsActualiseHTML.MargeHaut[0] = 25;
    f.BtnPrevoir->click();
  });
  EXPECT_EQ(fenetres_, 1) << "publishing from the preview ends the stay";
  ASSERT_GE(marges.size(), 2u);
  for (const std::int32_t m : marges) EXPECT_EQ(m, 25);
  EXPECT_EQ(Octets(WinPParm::ParametresImpressionEmploiDuTemps), avant);
  const std::string profs = Racine() + "/" + WinHTML::RepertoireGenre(WinHTML::GenreProfesseurs);
  EXPECT_EQ(FichiersDExtension(profs, ".gif").size(), profs_.size());
  EXPECT_EQ(supervisions_, 1);
}

// The block goes to the publication section of the settings file as its
// bytes, and only files from 12.0.2 hold it.
TEST_F(PublicationActualisee, TheBlockIsReadOnlyFromFilesOf1202On) {
  AH::InitialiserParametresImpression(false);
  AH::ParametresImpressionEmploiDuTempsActualiseHTML.MargeGauche[2] = 33;
  std::ostringstream o;
  ASSERT_TRUE(AH::EcrireParametresImpression(&o));
  ASSERT_EQ(o.str().size(), 3580u);
  ASSERT_EQ(o.str(), Octets(AH::ParametresImpressionEmploiDuTempsActualiseHTML));
  struct Cas {
    std::uint32_t sousVersion, release;
    bool lu;
  };
  for (const Cas c : {Cas{0, 1, false}, Cas{0, 2, true}, Cas{1, 0, true}}) {
    SCOPED_TRACE(c.release);
    AH::InitialiserParametresImpression(false);
    TypeVersion v{};
    v.Version = 12;
    v.SousVersion = c.sousVersion;
    v.Release = c.release;
    std::istringstream i(o.str());
    EXPECT_TRUE(AH::LireParametresImpression(&i, v));
    EXPECT_EQ(AH::ParametresImpressionEmploiDuTempsActualiseHTML.MargeGauche[2], c.lu ? 33 : 10);
  }
  // A short block is refused.
  TypeVersion v{};
  v.Version = 12;
  v.Release = 2;
  std::istringstream court(o.str().substr(0, 100));
  EXPECT_FALSE(AH::LireParametresImpression(&court, v));
}

}  // namespace
}  // namespace zem::tests::actualisee
