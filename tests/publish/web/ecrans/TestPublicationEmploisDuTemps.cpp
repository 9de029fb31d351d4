// The timetables of the generated collège's teachers published as the menu
// command does it: the print dispatcher's publication entry, the settings
// dialog answered "Publier", the print engine drawing each page as a picture
// of the teachers' folder, then the pages made from them; the site read
// back with libxml2's HTML parser from a base in a temporary folder.

#include <gtest/gtest.h>
#include <libxml/HTMLparser.h>
#include <libxml/xpath.h>

#include <QApplication>
#include <QTimer>

#include <QImage>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <functional>
#include <chrono>
#include <thread>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "framework/FIO.h"
#include "framework/PagesDeCode.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinEffectif.h"
#include "print/ImprimantesDeTest.h"
#include "print/framework/PatieImp.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPParm.h"
#include "print/framework/WinPrUtl.h"
#include "print/plannings/WinImpression.h"
#include "publish/web/FicHTML.h"
#include "publish/web/FicParamHTML.h"
#include "publish/web/ParametresHTML.h"
#include "publish/web/WinHTML.h"
#include "publish/ServeurPython.h"
#include "store/NetBases.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "tests/generateur/Generateur.h"
#include "ui/grids/EcoleGrilles.h"
#include "store/Xi.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinPageControl.h"
#include "ui/skin/XebsSkinButton.h"

extern char** environ;

namespace zem::tests {
namespace {

namespace fs = std::filesystem;
namespace U = WinPrUtl;
namespace H = ParametresHTML;

// The values an XPath expression selects in an HTML page.
std::vector<std::string> Valeurs(const std::string& fichier, const char* xpath) {
  std::vector<std::string> r;
  htmlDocPtr doc = htmlReadFile(fichier.c_str(), "windows-1252",
                                HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING);
  if (!doc) return r;
  xmlXPathContextPtr c = xmlXPathNewContext(doc);
  xmlXPathObjectPtr o = xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(xpath), c);
  if (o && o->nodesetval)
    for (int i = 0; i < o->nodesetval->nodeNr; ++i) {
      xmlChar* t = xmlNodeGetContent(o->nodesetval->nodeTab[i]);
      r.push_back(PagesDeCode::Utf8VersAnsi(t ? reinterpret_cast<const char*>(t) : ""));
      xmlFree(t);
    }
  xmlXPathFreeObject(o);
  xmlXPathFreeContext(c);
  xmlFreeDoc(doc);
  return r;
}

std::vector<std::string> Fichiers(const std::string& dossier, const std::string& extension) {
  std::vector<std::string> r;
  std::error_code e;
  for (fs::directory_iterator i(FIO::VersChemin(dossier), e), fin; !e && i != fin; i.increment(e))
    if (i->path().extension() == extension) r.push_back(FIO::DepuisChemin(i->path().filename()));
  std::sort(r.begin(), r.end());
  return r;
}

std::string LireFichier(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

bool EcrireFichier(const std::string& fichier, const std::string& texte) {
  std::ofstream f(FIO::VersChemin(fichier), std::ios::binary);
  f << texte;
  return static_cast<bool>(f);
}

// What a program writes on its standard output (its errors dropped).
std::string SortieDe(std::vector<std::string> arguments) {
  int sortie[2];
  if (pipe(sortie) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, sortie[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, sortie[0]);
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const bool lance = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(sortie[1]);
  std::string texte;
  char bloc[4096];
  for (ssize_t n; lance && (n = read(sortie[0], bloc, sizeof bloc)) > 0;) texte.append(bloc, static_cast<std::size_t>(n));
  close(sortie[0]);
  int statut = 0;
  if (lance) waitpid(pid, &statut, 0);
  return texte;
}

struct College {
  BaseDesGrilles base;
  generateur::TBaseGeneree g;
};

class PublicationEmploisDuTemps : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string erreur;
    ASSERT_TRUE(generateur::Generer(2026, generateur::College(), college_->g, &erreur)) << erreur;
    WinEffectif::CalculerEffectifs();
    InstallerImprimantesDeTest();
    fichierAvant_ = NetBases::FichierCourant;
    NetBases::FichierCourant = dossier_.fichier("College/College.zem");
    fs::create_directories(FIO::VersChemin(dossier_.fichier("College")));
    composition_.GenreListe = 2;
    WinAffichage::DefinirCompositionCourante(&composition_);
    WinAffichage::GenreRessourceAffichee = 0;
    WinAffichage::GroupeDeTravailCourant = 3;
    WinAffichage::TypeListeAffichee = 1;
    services_ = U::Services;
    patience_ = PatieImp::Services;
    dispatcher_ = WinImpression::Services;
    PatieImp::Services.PatienterImpression = nullptr;
    U::Services.InitialiserListeProfesseurs = [this](std::uint16_t) {
      std::vector<U::TLigneListeImprimee> l;
      for (const std::uint32_t p : college_->g.Professeurs) l.push_back({p, U::GenreProfesseur, 0});
      return l;
    };
    WinImpression::Services.OuvrirSupervisionPages = [this] { ++supervisions_; };
    H::InitialiserParametresHTML(true);
    WinPParm::InitialiserParametresImpression(false);
    margeImpression_ = WinPParm::ParametresImpressionEmploiDuTemps.MargeHaut[0];
  }
  void TearDown() override {
    NetBases::FichierCourant = fichierAvant_;
    U::Services = services_;
    PatieImp::Services = patience_;
    WinImpression::Services = dispatcher_;
    WinAffichage::DefinirCompositionCourante(nullptr);
    U::ModeHTML = false;
    ZemCanvasDestination().SetSurImprimante(false);
    ZemCanvasDestination().SetAvecZoom(true);
    WinHTML::DetruireImagesPublication();
    generateur::LibererCollege();
  }
  std::string Racine() const { return dossier_.fichier("College/College_Html"); }
  // Publishes the whole year of the listed teachers as the menu command
  // does, the dialog answered "Publier".
  bool PublierLAnnee() {
    QTimer::singleShot(0, [] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TFicheParametresHTML*>(w); f && f->isVisible()) {
          f->RadioBtnTotalite->SetChecked(true);
          f->BtnPublier->click();
        }
    });
    U::ModeHTML = true;
    return WinImpression::Imprimer("IMPSPZEM", "MENU", "PUBLIHTML");
  }

  std::unique_ptr<College> college_ = std::make_unique<College>();
  TCompositionAffichage composition_;
  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  U::TServicesWinPrUtl services_;
  decltype(PatieImp::Services) patience_;
  WinImpression::TServices dispatcher_;
  std::string fichierAvant_;
  std::int32_t margeImpression_ = 0;
  int supervisions_ = 0;
};

TEST_F(PublicationEmploisDuTemps, TheTeachersArePublishedThroughTheDialogAndTheirPagesReadBack) {
  bool ouverte = false;
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<TFicheParametresHTML*>(w); f && f->isVisible()) {
        ouverte = true;
        // A margin of the publication's own, which the print must not keep.
        H::FixerEntier(H::Parametres, H::OffsetMargeHaut, 0, 25);
        f->RadioBtnTotalite->SetChecked(true);
        f->BtnPublier->click();
      }
  });
  U::ModeHTML = true;
  ASSERT_TRUE(WinImpression::Imprimer("IMPSPZEM", "MENU", "PUBLIHTML"));
  EXPECT_TRUE(ouverte);
  EXPECT_EQ(supervisions_, 1) << "the web pages window follows a publication";
  EXPECT_EQ(WinPParm::ParametresImpressionEmploiDuTemps.MargeHaut[0], margeImpression_)
      << "the print settings are the print's again";
  EXPECT_FALSE(H::ParametresHTMLInvalides()) << "the zero block was given its defaults";

  const std::string profs = Racine() + "/" + WinHTML::RepertoireGenre(WinHTML::GenreProfesseurs);
  const std::vector<std::string> images = Fichiers(profs, ".gif");
  const std::size_t n = college_->g.Professeurs.size();
  ASSERT_GE(images.size(), n) << "at least a picture a teacher";
  for (const std::uint32_t p : college_->g.Professeurs) {
    const std::string base = WinHTML::NomBaseImage(WinHTML::GenreProfesseurs, p);
    std::string bas = base;
    std::transform(bas.begin(), bas.end(), bas.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    EXPECT_TRUE(std::any_of(images.begin(), images.end(),
                            [&](const std::string& i) { return i.rfind(bas + "_zem_", 0) == 0; }))
        << bas;
  }

  // The root's frames, the kind's frameset, one list option a teacher.
  EXPECT_EQ(Valeurs(Racine() + "/index.html", "//frame/@name"),
            (std::vector<std::string>{"bandeaugeneral", "publication"}));
  EXPECT_EQ(Valeurs(Racine() + "/_bandeau.html", "//a/@href"),
            std::vector<std::string>{"Professeurs.html"});
  EXPECT_EQ(Valeurs(Racine() + "/Professeurs.html", "//frame/@src"),
            (std::vector<std::string>{"Professeurs/_Professeurs.html", "_blank.html",
                                      "_blank.html"}));
  const std::vector<std::string> options =
      Valeurs(profs + "/_Professeurs.html", "//select[@name='liste']/option/@value");
  ASSERT_EQ(options.size(), n + 1);
  EXPECT_EQ(options[0], "_blank.html");
  // Each teacher's periods page shows his pictures.
  for (std::size_t i = 1; i < options.size(); ++i) {
    SCOPED_TRACE(options[i]);
    const std::vector<std::string> semaines =
        Valeurs(profs + "/" + options[i], "//select[@name='listeUrl']/option/@value");
    ASSERT_GT(semaines.size(), 1u);
    const std::string base = options[i].substr(0, options[i].size() - 5);
    EXPECT_TRUE(std::any_of(semaines.begin(), semaines.end(), [&](const std::string& s) {
      return s.rfind(base + "_zem_", 0) == 0;
    }));
  }
}

TEST_F(PublicationEmploisDuTemps, AChangedTimetableIsDrawnAgainFromTheWebPagesWindow) {
  // One teacher published.
  const std::uint32_t prof = college_->g.Professeurs.front();
  U::Services.InitialiserListeProfesseurs = [prof](std::uint16_t) {
    return std::vector<U::TLigneListeImprimee>{{prof, U::GenreProfesseur, 0}};
  };
  ASSERT_TRUE(PublierLAnnee());
  const std::string profs = Racine() + "/" + WinHTML::RepertoireGenre(WinHTML::GenreProfesseurs);
  const std::vector<std::string> images = Fichiers(profs, ".gif");
  ASSERT_FALSE(images.empty());
  const std::string image = profs + "/" + images.front();
  const TDateTime ecrite = FIO::DateFichier(image);
  // Every course changed a moment after the picture was written.
  for (const std::uint32_t c : college_->g.Cours) {
    ASSERT_TRUE(WinCours::Unite().AllerA(c));
    WinCours::Unite().Tampon()->DerniereModif = ecrite + 1.0 / 86400;
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  TFicheHTML fenetre;
  fenetre.PageControl->SetTabIndex(FicHTML::OngletDuGenre(WinHTML::GenreProfesseurs));
  fenetre.PageControlChange();
  ASSERT_EQ(fenetre.ListeModifies->GetRowCount() - fenetre.ListeModifies->GetFixedRows(),
            static_cast<int>(images.size()));
  fenetre.ListeModifies->SelectionnerLigne(1);
  fenetre.ListeSurSelection();
  ASSERT_TRUE(fenetre.BtnGenererSelection->isEnabled());
  bool regeneration = false;
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<TFicheParametresHTML*>(w); f && f->isVisible()) {
        regeneration = U::RegenerationWeb && !f->BtnApercu->isEnabled();
        f->BtnPublier->click();
      }
  });
  fenetre.BtnGenererSelectionClick();
  EXPECT_TRUE(regeneration) << "the dialog opened in its regeneration mode";
  EXPECT_FALSE(U::RegenerationWeb);
  EXPECT_GT(FIO::DateFichier(image), ecrite) << "the picture was drawn again";
  EXPECT_EQ(Fichiers(profs, ".gif"), images) << "under its own name";
  EXPECT_EQ(fenetre.ListeModifies->GetRowCount() - fenetre.ListeModifies->GetFixedRows(),
            static_cast<int>(images.size()) - 1);
}

// A preview no one sees that asks to publish from its first sheet, and
// the print settings' top margin each time a page picture is made.
class ApercuQuiPublie final : public U::TApercuPage {
 public:
  explicit ApercuQuiPublie(std::vector<std::int32_t>& marges) : image_(200, 280, QImage::Format_RGB32) {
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

TEST_F(PublicationEmploisDuTemps, PublishingFromThePreviewDrawsWithThePublicationsSettings) {
  const std::uint32_t prof = college_->g.Professeurs.front();
  U::Services.InitialiserListeProfesseurs = [prof](std::uint16_t) {
    return std::vector<U::TLigneListeImprimee>{{prof, U::GenreProfesseur, 0}};
  };
  std::vector<std::int32_t> marges;
  U::Services.CreerApercu = [&marges]() -> std::unique_ptr<U::TApercuPage> {
    return std::make_unique<ApercuQuiPublie>(marges);
  };
  int fenetres = 0;
  std::function<void()> repondre = [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<TFicheParametresHTML*>(w); f && f->isVisible()) {
        ++fenetres;
        H::FixerEntier(H::Parametres, H::OffsetMargeHaut, 0, 25);
        f->RadioBtnTotalite->SetChecked(true);
        f->BtnApercu->click();
      }
  };
  QTimer::singleShot(0, repondre);
  U::ModeHTML = true;
  ASSERT_TRUE(WinImpression::Imprimer("IMPSPZEM", "MENU", "PUBLIHTML"));
  EXPECT_EQ(fenetres, 1) << "publishing from the preview ends the loop";
  ASSERT_GE(marges.size(), 2u);
  for (const std::int32_t m : marges) EXPECT_EQ(m, 25) << "the publication's margin in force";
  EXPECT_EQ(WinPParm::ParametresImpressionEmploiDuTemps.MargeHaut[0], margeImpression_);
  const std::string profs = Racine() + "/" + WinHTML::RepertoireGenre(WinHTML::GenreProfesseurs);
  EXPECT_FALSE(Fichiers(profs, ".gif").empty());
  EXPECT_EQ(supervisions_, 1);
}

TEST_F(PublicationEmploisDuTemps, ClosingTheDialogPublishesNothing) {
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<TFicheParametresHTML*>(w); f && f->isVisible())
        f->BtnAnnuler->click();
  });
  U::ModeHTML = true;
  ASSERT_TRUE(WinImpression::Imprimer("IMPSPZEM", "MENU", "PUBLIHTML"));
  EXPECT_EQ(supervisions_, 0);
  EXPECT_FALSE(fs::exists(FIO::VersChemin(Racine())));
}

// What a browser's visitor does on the published site: headless Chromium
// (Debian's package) runs the site's pages and script, served on loopback,
// under a page of the test that clicks the banners, chooses a teacher and
// one of his weeks, then another teacher: the first teacher's picture is
// shown, and the week follows to the second, whose own picture is shown.
TEST_F(PublicationEmploisDuTemps, TheSiteShowsAChosenTeachersWeekAndTheWeekFollowsToAnother) {
  const std::string navigateur = "/usr/bin/chromium";
  if (!fs::exists(navigateur)) GTEST_SKIP() << "Debian's chromium is not installed";
  // Three teachers are enough, and quicker drawn than the whole staff.
  const std::vector<std::uint32_t> trois(college_->g.Professeurs.begin(), college_->g.Professeurs.begin() + 3);
  U::Services.InitialiserListeProfesseurs = [trois](std::uint16_t) {
    std::vector<U::TLigneListeImprimee> l;
    for (const std::uint32_t p : trois) l.push_back({p, U::GenreProfesseur, 0});
    return l;
  };
  ASSERT_TRUE(PublierLAnnee());
  const std::string profs = Racine() + "/" + WinHTML::RepertoireGenre(WinHTML::GenreProfesseurs);
  const std::vector<std::string> options =
      Valeurs(profs + "/_Professeurs.html", "//select[@name='liste']/option/@value");
  ASSERT_EQ(options.size(), 4u);

  // The visitor's page beside the site's index, its choices filled in: the
  // first and second teachers of the list, the fifth week with pictures.
  std::string visite = LireFichier(ZEM_VISITE_SITE);
  ASSERT_FALSE(visite.empty());
  for (const auto& [marque, valeur] : std::vector<std::pair<std::string, std::string>>{
           {"@PREMIER@", "1"}, {"@SECOND@", "2"}, {"@SEMAINE@", "5"}})
    for (std::size_t i; (i = visite.find(marque)) != std::string::npos;) visite.replace(i, marque.size(), valeur);
  ASSERT_TRUE(EcrireFichier(Racine() + "/_visite.html", visite));

  TServeurPython serveur({ZEM_SERVEUR_HTTP, FIO::VersChemin(Racine()).string()});
  ASSERT_FALSE(serveur.Port().empty()) << "the web server did not start";
  const std::string sortie = SortieDe(
      {"/usr/bin/timeout", "120", navigateur, "--headless=new", "--no-sandbox", "--disable-gpu",
       "--no-first-run", "--user-data-dir=" + FIO::VersChemin(dossier_.fichier("chromium")).string(),
       "--virtual-time-budget=60000", "--dump-dom",
       "http://127.0.0.1:" + serveur.Port() + "/_visite.html"});
  const std::size_t debut = sortie.find("RESULTAT ");
  ASSERT_NE(debut, std::string::npos) << sortie.substr(0, 2000);
  const std::string resultat = sortie.substr(debut, sortie.find('<', debut) - debut);
  ASSERT_EQ(resultat.rfind("RESULTAT OK ", 0), 0u) << resultat;
  std::istringstream mots(resultat.substr(12));
  std::string image1, image2;
  mots >> image1 >> image2;
  const std::string premier = options[1].substr(0, options[1].size() - 5);
  const std::string second = options[2].substr(0, options[2].size() - 5);
  EXPECT_EQ(image1.rfind(premier + "_", 0), 0u) << resultat;
  EXPECT_EQ(image2.rfind(second + "_", 0), 0u) << resultat;
  // "[week of the first] [week shown for the second]"
  const std::size_t a = resultat.find('['), b = resultat.find(']', a);
  const std::size_t c = resultat.find('[', b), d = resultat.find(']', c);
  ASSERT_NE(d, std::string::npos) << resultat;
  EXPECT_EQ(resultat.substr(a, b - a), resultat.substr(c, d - c)) << resultat;
  EXPECT_EQ(resultat.substr(a + 1, 3), "Du ") << resultat;

  // Opened from the disk, the pages cannot reach into one another: the
  // grid page then shows the pictures its address names.
  const std::string grille = SortieDe(
      {"/usr/bin/timeout", "120", navigateur, "--headless=new", "--no-sandbox", "--disable-gpu",
       "--no-first-run", "--user-data-dir=" + FIO::VersChemin(dossier_.fichier("chromium")).string(),
       "--virtual-time-budget=20000", "--dump-dom",
       "file://" + FIO::VersChemin(profs).string() + "/_grille2.html#" + image1 + ","});
  EXPECT_NE(grille.find("style=\"display: block;\" src=\"" + image1 + "\""), std::string::npos) << grille;
}


}  // namespace
}  // namespace zem::tests
