// The print form of the courses list: the columns it places on paper (the
// state and the colour only in the organiser; teachers and subject never
// leaving the printed ones; the periods, calendars, sites, inter-class and
// discipline as the base allows them); the organiser's two cursors setting
// the courses' two sort keys; each course one tall cell per column over
// its lines, its teachers one a line, its hour on its last line, its text
// in its state's colour, a child in italic and set in; period boxes in
// colour or their abbreviations in black and white; the message of an
// empty base; the first page read back from a PDF.

#include <gtest/gtest.h>

#include <QImage>
#include <QTableWidget>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "print/PdfDeListe.h"
#include "print/framework/VclQrReport.h"
#include "print/lists/ColonnesDeTest.h"
#include "print/lists/EcoleListes.h"
#include "print/lists/FicImpRessourceCoursListe.h"
#include "print/lists/WinImpListeColonneImpression.h"
#include "print/lists/WinImpRessourceCoursListe.h"
#include "print/plannings/WinImpression.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "ui/courses/WinAffCours.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinTri.h"

namespace zem::tests {
namespace {

namespace RCoL = WinImpRessourceCoursListe;
namespace LC = WinImpListeColonneImpression;

// The form's own answers, reachable.
struct FicheCours : TFicheImpRessourceCoursListe {
  using TFicheImpRessourceCoursListe::Compter;
  using TFicheImpRessourceCoursListe::EstColonne;
  using TFicheImpRessourceCoursListe::EstObligatoire;
  using TFicheImpRessourceCoursListe::IndiceDessine;
  using TFicheImpRessourceCoursListe::PlaceeSurPapier;
};

// A text the recording canvas saw.
struct TexteVu {
  double x = 0, y = 0, w = 0, h = 0;
  int format = 0;
  std::string style, couleur, texte;
};

std::vector<TexteVu> Textes(const std::string& page) {
  std::vector<TexteVu> v;
  std::istringstream flux(page);
  std::string ligne;
  while (std::getline(flux, ligne)) {
    std::istringstream l(ligne);
    std::string op;
    TexteVu t;
    if (!(l >> op >> t.x >> t.y >> t.w >> t.h) || op != "texte") continue;
    l >> t.format >> t.style >> t.couleur;
    std::getline(l, t.texte);
    if (!t.texte.empty() && t.texte[0] == ' ') t.texte.erase(0, 1);
    v.push_back(t);
  }
  return v;
}

std::vector<std::string> Fonds(const std::string& page) {
  std::vector<std::string> v;
  std::istringstream flux(page);
  std::string ligne;
  while (std::getline(flux, ligne)) {
    std::istringstream l(ligne);
    std::string op, couleur;
    double x, y, w, h;
    if (l >> op >> x >> y >> w >> h >> couleur && op == "fond") v.push_back(couleur);
  }
  return v;
}

// The first text that begins so.
const TexteVu* Trouver(const std::vector<TexteVu>& v, const std::string& debut) {
  const auto it =
      std::find_if(v.begin(), v.end(), [&](const TexteVu& t) { return t.texte.rfind(debut, 0) == 0; });
  return it == v.end() ? nullptr : &*it;
}

class FicheImpressionCours : public ColonnesDeTest {
 protected:
  FicheImpressionCours() : ColonnesDeTest(RCoL::GroupeDonnees) {}
  EcoleListes ecole_;
  std::uint32_t trois_ = 0, bleu_ = 0, rouge_ = 0;
  WinTri::TEtatTri tri_;
  bool fils_ = false;
  TypeDomaineHebdomadaire semaines_;
  void SetUp() override {
    ColonnesDeTest::SetUp();
    tri_ = WinTri::Etat();
    fils_ = WinAffCours::CoursFilsAffiches;
    semaines_ = WinDomaine::SemainesSelectionnees;
  }
  void TearDown() override {
    WinDomaine::SemainesSelectionnees = semaines_;
    WinAffCours::CoursFilsAffiches = fils_;
    WinTri::Etat() = tri_;
    ColonnesDeTest::TearDown();
  }
  // Three teachers, one class and two rooms, placed; one not placed; one
  // failed; sorted by the subject then the teachers.
  void CreerCours() {
    trois_ = ecole_.Cours(ecole_.Francais, 2, AB,
                          {{L::Professeur, ecole_.Dupont}, {L::Professeur, ecole_.Martin},
                           {L::Professeur, ecole_.Bernard}, {L::Classe, ecole_.c6A},
                           {L::Salle, ecole_.s101}, {L::Salle, ecole_.s102}},
                          0);
    bleu_ = ecole_.Cours(ecole_.Maths, 2, AB, {{L::Professeur, ecole_.Martin}, {L::Classe, ecole_.c5B}}, -1,
                         C::NonPlace);
    rouge_ = ecole_.Cours(ecole_.Maths, 2, AB, {{L::Professeur, ecole_.Bernard}, {L::Classe, ecole_.c3D}});
    // Failed: off the grid in the failed state.
    ASSERT_TRUE(C::AllerAuCours(rouge_));
    C::PlacerCoursCourant(C::EnEchec, C::Unite().Tampon()->EstExtrait, AnneeEntiere, AB, C::PlaceNonPlace());
  }
  static TColonneListe* Colonne(const char* nom) {
    return WinColon::ChercherColonne(RCoL::GroupeDonnees, RCoL::GenreImpression, nom);
  }
  static void Imprimer(const char* nom, bool imprime) {
    TColonneListe* c = Colonne(nom);
    ASSERT_NE(c, nullptr) << nom;
    c->Options = static_cast<std::uint8_t>(imprime ? (c->Options | LC::BitOffert | LC::BitImprime)
                                                   : (c->Options & ~LC::BitImprime));
  }
  // The organiser's column of a catalogue entry.
  static int ColonneOrganiseur(const TFicheImpRessourceCoursListe& f, const char* nom) {
    for (int col = 0; col < f.ListeImpRessource->columnCount(); ++col) {
      const QTableWidgetItem* t = f.ListeImpRessource->horizontalHeaderItem(col);
      const TColonneListe* c = t ? WinColon::Table()->Article(t->data(Qt::UserRole).toUInt()) : nullptr;
      if (c && c->Nom.str() == nom) return col;
    }
    return -1;
  }
  // The first page of a print of every course, as the canvas saw it.
  static std::string PremierePage(TFicheImpRessourceCoursListe& f, TQRVCLReport& report) {
    f.Imprimante->CocherTout(true);
    EXPECT_TRUE(f.PreparerReport(report));
    return report.EnregistrementPage(1);
  }
};

TEST_F(FicheImpressionCours, TheColumnsOnPaperAndThoseThatNeverLeaveThePrintedOnes) {
  CreerCours();
  FicheCours f;
  const auto catalogue = WinColon::Catalogue(WinColon::TTypeListe::Cours);
  ASSERT_EQ(catalogue.size(), 26u);
  // One period besides none: the columns of periods are not on paper.
  const bool periodes = WinPeriode::NombreDePeriodes() > 1;
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    const std::string nom = catalogue[i];
    SCOPED_TRACE(nom);
    EXPECT_EQ(f.EstColonne(nom), i != 0);
    EXPECT_EQ(f.IndiceDessine(nom) != 0, i != 0 && i != 7 && i != 10);
    EXPECT_EQ(f.EstObligatoire(nom), i == 11 || i == 12);
    if (i == 3 || i == 5) {
      EXPECT_EQ(f.PlaceeSurPapier(nom, true), periodes);
    }
  }
  EXPECT_FALSE(f.PlaceeSurPapier("ColCoursEtat", true));
  EXPECT_FALSE(f.PlaceeSurPapier("ColCoursCouleur", true));
  EXPECT_TRUE(f.PlaceeSurPapier("ColCoursProf", false));
}

TEST_F(FicheImpressionCours, TheColumnsOfferedFollowTheBase) {
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const TypeInfosBase avant = infos;
  const bool repartition = WinAffichage::EtatAffichages.AfficherRepartitionServices;
  const struct {
    const char* nom;
    bool recreation, repartition;
    const char* colonne;
    bool offerte;
  } cas[] = {
      {"an inter-class period in the morning", true, false, "ColCoursInterclasse", true},
      {"no inter-class period", false, false, "ColCoursInterclasse", false},
      {"the services' tab shown", false, true, "ColCoursDiscipline", true},
      {"the services' tab hidden", false, false, "ColCoursDiscipline", false},
      {"one site or none", false, false, "ColCoursSite", false},
      {"a column without condition", false, false, "ColCoursDuree", true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    infos.RecreationActive[0] = c.recreation ? 1 : 0;
    infos.RecreationActive[1] = 0;
    WinAffichage::EtatAffichages.AfficherRepartitionServices = c.repartition;
    EXPECT_EQ(FicImpRessourceCoursListe::Disponible(WinColon::IndiceColonneCours(c.colonne)), c.offerte);
    FicImpRessourceCoursListe::AdapterDisponibilite();
    EXPECT_EQ((Colonne(c.colonne)->Options & LC::BitOffert) != 0, c.offerte);
  }
  infos = avant;
  WinAffichage::EtatAffichages.AfficherRepartitionServices = repartition;
}

TEST_F(FicheImpressionCours, TheOrganisersTwoCursorsSetTheCoursesSortKeys) {
  CreerCours();
  TFicheImpRessourceCoursListe f;
  ASSERT_NE(f.BandeTris, nullptr);
  const int salle = ColonneOrganiseur(f, "ColCoursSalle"), duree = ColonneOrganiseur(f, "ColCoursDuree");
  ASSERT_GE(salle, 0);
  ASSERT_GE(duree, 0);
  WinTri::Etat().CoursAFaire = 0;
  f.PlacerCurseurTri(1, salle);
  EXPECT_EQ(WinTri::Etat().ColonnesCours[0], WinColon::IndiceColonneCours("ColCoursSalle"));
  EXPECT_EQ(WinTri::Etat().CoursAFaire, 2);
  f.PlacerCurseurTri(2, duree);
  EXPECT_EQ(WinTri::Etat().ColonnesCours[1], WinColon::IndiceColonneCours("ColCoursDuree"));
  EXPECT_EQ(WinTri::Etat().CoursAFaire, 6);
  // The organiser, rebuilt, shows them where they were put.
  EXPECT_EQ(f.ColonneDuCurseurTri(1), ColonneOrganiseur(f, "ColCoursSalle"));
  EXPECT_EQ(f.ColonneDuCurseurTri(2), ColonneOrganiseur(f, "ColCoursDuree"));
  // The print sorts the courses and consumes the changes.
  TQRVCLReport report;
  PremierePage(f, report);
  EXPECT_EQ(WinTri::Etat().CoursAFaire, 0);
}

TEST_F(FicheImpressionCours, OnPaperACourseIsOneTallCellPerColumnOverItsLines) {
  CreerCours();
  // Room for the rooms on the page.
  for (const char* nom : WinColon::Catalogue(WinColon::TTypeListe::Cours))
    if (nom[0] != 0 && Colonne(nom)) Imprimer(nom, false);
  for (const char* nom : {"ColCoursJourHeure", "ColCoursProf", "ColCoursMatiere", "ColCoursSalle"})
    Imprimer(nom, true);
  TFicheImpRessourceCoursListe f;
  TQRVCLReport report;
  const std::string page = PremierePage(f, report);
  const std::vector<TexteVu> t = Textes(page);
  // The teachers named "<name> <first name>": the comma ends each but the last.
  const TexteVu* dupont = Trouver(t, "Dupont");
  const TexteVu* martin = Trouver(t, "Martin");
  const TexteVu* bernard = Trouver(t, "Bernard");
  ASSERT_TRUE(dupont && martin && bernard) << page;
  // One a line, one line height apart, in the same column.
  const double h = martin->y - dupont->y;
  EXPECT_GT(h, 0);
  EXPECT_NEAR(bernard->y - martin->y, h, 1) << page;
  EXPECT_NEAR(martin->x, dupont->x, 1);
  EXPECT_EQ(dupont->texte.back(), ',');
  EXPECT_EQ(martin->texte.back(), ',');
  EXPECT_NE(bernard->texte.back(), ',');
  // The rooms column: two rooms on the first two lines, the third empty.
  const TexteVu* s101 = Trouver(t, "S101");
  const TexteVu* s102 = Trouver(t, "S102");
  ASSERT_TRUE(s101 && s102) << page;
  EXPECT_NEAR(s101->y, dupont->y, 1);
  EXPECT_NEAR(s102->y, martin->y, 1);
  EXPECT_EQ(s101->texte.back(), ',');
  // The day on the course's first line, the hour right-aligned on its third.
  const TexteVu* lundi = Trouver(t, "Lundi");
  ASSERT_NE(lundi, nullptr) << page;
  EXPECT_NEAR(lundi->y, dupont->y, 1);
  const auto heure = std::find_if(t.begin(), t.end(), [&](const TexteVu& v) {
    return std::abs(v.y - bernard->y) < 1 && std::abs(v.x - lundi->x) < 1 && (v.format & Qt::AlignRight);
  });
  EXPECT_NE(heure, t.end()) << page;
  // The state's colour: a placed course in black, one not placed in blue, a
  // failed one in red (their teachers alone on their line).
  std::map<std::string, int> couleurs;
  for (const TexteVu& v : t)
    for (const char* nom : {"Dupont", "Martin", "Bernard"})
      if (v.texte.rfind(nom, 0) == 0) ++couleurs[std::string(nom) + " " + v.couleur];
  const std::map<std::string, int> attendues{
      {"Dupont #000000", 1}, {"Martin #000000", 1}, {"Bernard #000000", 1},
      {"Martin #0000ff", 1}, {"Bernard #ff0000", 1}};
  EXPECT_EQ(couleurs, attendues) << page;

  VerifierPdfDeListe(report);
  DossierTemporaire dossier;
  const std::string pdf = dossier.fichier("cours.pdf");
  ASSERT_TRUE(report.EcrirePdf(pdf));
  const std::string texte = SansBlancsRepetes(TexteDePagePdf(pdf, 1));
  EXPECT_NE(texte.find("Liste des cours"), std::string::npos) << texte;
  std::size_t depuis = 0;
  for (const char* nom : {"Dupont", "Martin", "Bernard"}) {
    const std::size_t p = texte.find(nom, depuis);
    ASSERT_NE(p, std::string::npos) << nom << "\n" << texte;
    depuis = p + 1;
  }
}

TEST_F(FicheImpressionCours, AChildCourseIsItalicAndSetIn) {
  CreerCours();
  const std::uint32_t fils = ecole_.Cours(ecole_.Maths, 1, AB, {{L::Professeur, ecole_.Dupont}}, -1);
  ecole_.Filiation(trois_, {{fils, 0}});
  // The Tout count follows the list's showing the children.
  for (const bool montres : {false, true}) {
    WinAffCours::CoursFilsAffiches = montres;
    FicheCours c;
    EXPECT_EQ(c.Compter(0), montres ? 4u : 3u);
  }
  Imprimer("ColCoursMatiere", true);
  TFicheImpRessourceCoursListe f;
  TQRVCLReport report;
  const std::vector<TexteVu> t = Textes(PremierePage(f, report));
  std::vector<const TexteVu*> maths;
  const TexteVu* francais = nullptr;
  for (const TexteVu& v : t) {
    if (v.texte.find("Maths") != std::string::npos || v.texte.find("MATH") != std::string::npos) maths.push_back(&v);
    if (v.texte.find("Fran") != std::string::npos || v.texte.find("FRAN") != std::string::npos) francais = &v;
  }
  ASSERT_NE(francais, nullptr);
  EXPECT_EQ(francais->style, "n");
  const auto italique = std::find_if(maths.begin(), maths.end(), [](const TexteVu* v) { return v->style == "ni"; });
  ASSERT_NE(italique, maths.end());
  EXPECT_GT((*italique)->x, francais->x);
}

TEST_F(FicheImpressionCours, PeriodBoxesInColourOrTheirAbbreviationsInBlackAndWhite) {
  CreerCours();
  ASSERT_TRUE(WinCours::Unite().AllerA(trois_));
  const std::uint32_t k = WinCours::Unite().Tampon()->Calendrier;
  ASSERT_TRUE(WinCours::ModifierDomainePotentielCoursCourant(TypeDomaineHebdomadaire::Intervalle(1, 52)));
  // A period of the course's calendar in its own colour and abbreviation.
  ASSERT_TRUE(WinPeriode::CreerPeriode("Essai", TypeDomaineHebdomadaire::Intervalle(1, 52), k));
  ASSERT_TRUE(WinPeriode::ModifierAbreviationPeriodeCourante("Zz"));
  WinPeriode::Unite().Tampon()->Couleur = 0x00FF00;
  ASSERT_TRUE(Xi::Modifier(WinPeriode::Unite().Handle()));
  ASSERT_GT(WinPeriode::NombreDePeriodes(), 1u);
  WinDomaine::SemainesSelectionnees = TypeDomaineHebdomadaire::Intervalle(1, 52);
  Imprimer("ColCoursPeriodes", true);
  for (const bool couleur : {true, false}) {
    SCOPED_TRACE(couleur ? "colour" : "black and white");
    TFicheImpRessourceCoursListe f;
    f.Imprimante->SetImprimerNoirEtBlanc(!couleur);
    TQRVCLReport report;
    const std::string page = PremierePage(f, report);
    const std::vector<std::string> fonds = Fonds(page);
    const std::vector<TexteVu> t = Textes(page);
    // The period's box in its colour, in its slot and in the legend; in
    // black and white its abbreviation in both.
    EXPECT_EQ(std::count(fonds.begin(), fonds.end(), "#00ff00"), couleur ? 2 : 0) << page;
    EXPECT_EQ(std::count_if(t.begin(), t.end(), [](const TexteVu& v) { return v.texte == "Zz"; }),
              couleur ? 0 : 2)
        << page;
    // The legend after the last course names the period.
    EXPECT_NE(Trouver(t, "Essai"), nullptr) << page;
    // A fixed course's mark: "F" in white on its colour, black on white in
    // black and white; a variable one's "V".
    const std::size_t fixes = static_cast<std::size_t>(std::count(fonds.begin(), fonds.end(), "#bb0909"));
    EXPECT_EQ(fixes > 0, couleur) << page;
    const auto seul = [&](const char* texte) {
      const auto it = std::find_if(t.begin(), t.end(), [&](const TexteVu& v) { return v.texte == texte; });
      return it == t.end() ? nullptr : &*it;
    };
    const TexteVu* fixe = seul("F");
    ASSERT_NE(fixe, nullptr) << page;
    EXPECT_EQ(fixe->couleur, couleur ? "#ffffff" : "#000000");
    EXPECT_EQ(seul("V"), nullptr);
    // On the PDF's page: the green boxes, or none in black and white.
    DossierTemporaire dossier;
    const std::string pdf = dossier.fichier("periodes.pdf");
    ASSERT_TRUE(report.EcrirePdf(pdf));
    SortieDeCommande("pdftoppm -png -singlefile -r 50 '" + pdf + "' '" + dossier.fichier("page") + "'");
    const QImage image(QString::fromStdU16String((dossier.chemin() / "page.png").u16string()));
    ASSERT_FALSE(image.isNull());
    int verts = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.green() > 200 && c.red() < 80 && c.blue() < 80) ++verts;
      }
    EXPECT_EQ(verts > 0, couleur) << verts;
  }
}

TEST_F(FicheImpressionCours, AnEmptyBaseGivesItsMessageAndTheListsPrintIsRegistered) {
  EXPECT_TRUE(WinImpression::Enregistre("ZEM", "COURS", "LISTE"));
  {
    TFicheImpRessourceCoursListe f;
    EXPECT_EQ(f.MessageImpossible, Traduction::Traduire("WinImpressionAucuneDonneeNaEteSaisie"));
  }
  CreerCours();
  TFicheImpRessourceCoursListe f;
  EXPECT_TRUE(f.MessageImpossible.empty());
}

}  // namespace
}  // namespace zem::tests
