// The publication's folders, picture names, the table of published pictures
// and the moves of the publication.

#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <fstream>

#include "publish/web/PublicationDeTest.h"
#include "app/noyau/WinAffichage.h"
#include "framework/FIO.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "model/OutilsTables.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDerniereModifAbsenceCours.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinMatiere.h"
#include "store/Xi.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "print/framework/VclQrReport.h"
#include "publish/web/WinHTML.h"
#include "store/NetBase.h"
#include "store/NetBases.h"

namespace zem::tests {
namespace {

namespace fs = std::filesystem;
using namespace WinHTML;

// Fixture shared by the tests of paths, names, scans and moves. It builds on SurPublication, and
// its two helpers give a kind's folder and write a picture there.
class WinHTMLTest : public SurPublication {
 protected:
  // The folder is worked out again at each call, so it follows the language loaded at that moment:
  // RepertoireGenre can give "Pupils" once a language file has been read.
  std::string Genre(std::uint8_t g) const { return Racine() + "/" + RepertoireGenre(g); }
  // A picture written as the print engine writes one.
  void Ecrire(std::uint8_t genrePublication, std::uint32_t ressource, TDateTime debut,
              TDateTime fin, std::uint8_t genre = ImagePeriode, int page = 1,
              unsigned couleur = 0xFF3366) {
    // This sets the publication paths again at every call. A test that points
    // RepertoirePublication elsewhere must therefore call EnregistrerImagePublication itself, or
    // its root would be overwritten here.
    InitialiserCheminsPublication();
    // The 0 between the end date and the genre is the period number, which counts only when
    // pictures are replaced period by period.
    EnregistrerImagePublication(PageDessinee(couleur), 0, ressource, page, debut, fin, 0, genre,
                                genrePublication);
  }
};

// Checks the naming both ways: from a resource, a genre and two dates to a path, then from that
// path back to the same resource.
TEST_F(WinHTMLTest, ImageNamesEncodeTheResourceTheGenreAndTheDates) {
  const std::uint32_t c6A = ClasseDeTest("6A"), c4EA = ClasseDeTest("4E A");
  const std::uint32_t dupont = ProfesseurDeTest("Dupont", "Jean");
  const std::uint32_t durand = ProfesseurDeTest("Durand", "Paul", "M.");
  const std::uint32_t lea = ElevePublie("Martin", "Léa");
  const std::uint32_t salle = SalleDeTest("B_12");
  ASSERT_TRUE(c6A && c4EA && dupont && durand && lea && salle);
  InitialiserCheminsPublication();
  const TDateTime d1 = Jour(2007, 9, 3), d2 = Jour(2007, 12, 21);
  // A name is three parts joined by underscores, then the genre's suffix and two dates as day,
  // month, year. A class fills one part only, so "6A" gives "6a", two separators for the empty
  // parts, then "_zem": "6a___zem". A teacher with a first name fills two and gives
  // "dupont_jean__zem". A space in "4E A" becomes its character code between two signs, "4e@32@a".
  struct Cas {
    std::uint8_t genrePublication;
    std::uint32_t ressource;
    std::uint8_t genre;
    const char* nom;
  } cas[] = {
      {GenreClasses, c6A, ImagePeriode, "6a___zem_030907_211207.gif"},
      {GenreClasses, c4EA, ImagePeriode, "4e@32@a___zem_030907_211207.gif"},
      {GenreProfesseurs, dupont, ImagePeriode, "dupont_jean__zem_030907_211207.gif"},
      {GenreProfesseurs, durand, ImageSemaine, "durand_paul_m@46@_sem_030907_211207.gif"},
      {GenreEleves, lea, ImagePeriode, "martin_l@233@a__zem_030907_211207.gif"},
      {GenreSalles, salle, ImagePeriode, "b@95@12___zem_030907_211207.gif"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::string chemin = CheminImage(c.genrePublication, c.ressource, d1, d2, 0, c.genre);
    EXPECT_EQ(chemin, Genre(c.genrePublication) + "/" + c.nom);
    // The name parses back into the resource's parts and genre.
    std::string base;
    std::uint8_t genre = 0;
    ASSERT_TRUE(AnalyserNomBaseImage(FIO::NomSeul(chemin), base, genre));
    EXPECT_EQ(genre, c.genre);
    TNomImage n;
    // AnalyserNomImage takes the name without its extension, unlike AnalyserNomBaseImage above, so
    // the four characters of ".gif" are cut off.
    ASSERT_TRUE(AnalyserNomImage(FIO::NomSeul(chemin).substr(0, FIO::NomSeul(chemin).size() - 4),
                                 n));
    // The parts come back decoded but still in lower case, so the search has to ignore case for
    // "6a" to reach the class "6A".
    EXPECT_EQ(ChercherRessourcePublication(n.Premier, n.Second, n.Troisieme, c.genrePublication),
              c.ressource)
        << "a name in lower case finds its resource again";
  }
}

TEST_F(WinHTMLTest, EveryCharacterSurvivesTheEncodingAndOnlyLettersAndDigitsStayPlain) {
  std::string tous;
  // Starts at 1, leaving out the null character, and runs through all 255 other byte values.
  for (int c = 1; c < 256; ++c) tous += static_cast<char>(c);
  const std::string code = EncoderNomFichier(tous);
  // The underscore separates the parts of a picture's name. One left plain inside a part would
  // shift the parts after it when the name is read back.
  EXPECT_EQ(code.find('_'), std::string::npos);
  EXPECT_EQ(DecoderNomFichier(code), tous);
  // Each encoded character has its own pair of signs, so two in a row give a doubled sign in the
  // middle: "@95@" followed by "@233@".
  EXPECT_EQ(EncoderNomFichier("a b_é"), "a@32@b@95@@233@");
  EXPECT_EQ(DecoderNomFichier("x@32@y@"), "x y@") << "an unclosed group stays as written";
}

TEST_F(WinHTMLTest, NamesThatAreNoPictureOfThePublicationAreRefused) {
  // The refused names each break one rule: no dates at all, dates of four digits, an empty first
  // part, an unknown suffix, and hyphens where underscores belong.
  struct Cas {
    const char* nom;
    bool accepte;
    const char* premier;
    const char* troisieme;
    std::uint8_t genre;
  } cas[] = {
      {"6a___zem_030907_211207", true, "6a", "", ImagePeriode},
      {"dupont_jean_m@46@_sem_030907_211207", true, "dupont", "m.", ImageSemaine},
      {"conseil@32@1___cons_030907_211207", true, "conseil 1", "", ImageConseil},
      // The earliest scheme had no suffix: a period's picture.
      {"6a_030907_211207", true, "6a", "", ImagePeriode},
      {"notes", false, "", "", 0},
      {"x_zem_0309_2112", false, "", "", 0},
      {"___zem_030907_211207", false, "", "", 0},
      {"6a___pdf_030907_211207", false, "", "", 0},
      {"6a___zem-030907-211207", false, "", "", 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TNomImage n;
    EXPECT_EQ(AnalyserNomImage(c.nom, n), c.accepte);
    std::string base;
    std::uint8_t genre = 0;
    // The extension is given in capitals to show that its case does not matter. Both parsers must
    // agree on whether a name is accepted.
    EXPECT_EQ(AnalyserNomBaseImage(std::string(c.nom) + ".GIF", base, genre), c.accepte);
    // A refused name has no parts to compare, so the remaining checks apply to accepted names
    // only.
    if (!c.accepte) continue;
    EXPECT_EQ(n.Premier, c.premier);
    EXPECT_EQ(n.Troisieme, c.troisieme);
    EXPECT_EQ(n.Genre, c.genre);
    EXPECT_EQ(n.DateDebut, "030907");
    EXPECT_EQ(n.DateFin, "211207");
  }
  // The date must exist in the calendar, not merely have six digits: 29 February 2008 passes
  // because 2008 is a leap year, 30 February 2007 fails, and so does a letter among the digits.
  TDateTime d = 0;
  EXPECT_TRUE(DateDeJJMMAA("290208", d));
  EXPECT_EQ(d, Jour(2008, 2, 29));
  EXPECT_FALSE(DateDeJJMMAA("300207", d));
  EXPECT_FALSE(DateDeJJMMAA("0309a7", d));
}

TEST_F(WinHTMLTest, TheDefaultRootIsBesideTheBaseAndTheBaseSettingWins) {
  // Without a setting, the root is the base's path with its extension replaced by "_Html", and the
  // page is index.html. With a setting, which is the full path of the index page, the root is that
  // page's folder. The base directly under "/" checks that no double slash appears.
  struct Cas {
    std::string base, reglage, racine, index;
  } cas[] = {
      {"/srv/Ecole/Lycee.zem", "", "/srv/Ecole/Lycee_Html", "/srv/Ecole/Lycee_Html/index.html"},
      {"/Lycee.zem", "", "/Lycee_Html", "/Lycee_Html/index.html"},
      {"/srv/Ecole/Lycee.zem", "/var/www/edt/accueil.html", "/var/www/edt",
       "/var/www/edt/accueil.html"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.base + " " + c.reglage);
    NetBases::FichierCourant = c.base;
    // FichierHTML returns a reference to the base's setting, so assigning to it changes the
    // setting itself. Both this and the current base must be set before the paths are computed.
    WinPreference::FichierHTML(NetBase::BaseCourante) = c.reglage;
    InitialiserCheminsPublication();
    EXPECT_EQ(RepertoirePublication, c.racine);
    EXPECT_EQ(FichierIndexPublication, c.index);
    // These two pages keep their fixed names and follow the root, even when the setting gives the
    // index page another name.
    EXPECT_EQ(FichierIndexZem, c.racine + "/indexzems.html");
    EXPECT_EQ(FichierIndexConseils, c.racine + "/indexconseils.html");
  }
  // The last case leaves a setting behind; clearing it brings back the default root.
  WinPreference::FichierHTML(NetBase::BaseCourante).clear();
}

TEST_F(WinHTMLTest, AKindFolderNameThatIsNoPlainNameFallsBackToTheFrenchOne) {
  const fs::path langue = fs::path(dossier_.fichier("langue.txt"));
  {
    // Each line holds a key, a tab and its translation. The inner block closes the stream, so the
    // text is completely on disk before ChargerLangue reads it.
    std::ofstream f(langue, std::ios::binary);
    f << "WinWebProfesseurs\t../../hors\n"
      << "WinWebClasses\tA/B\n"
      << "WinWebSalles\t..\n"
      << "WinWebElevesSansAccent\tPupils\n";
  }
  ASSERT_TRUE(Traduction::ChargerLangue(langue).Lu);
  // A translation becomes a folder name only if it is a plain name. One with a separator, such as
  // "A/B", or the parent folder ".." is dropped for the French name, kind by kind: "Pupils" is
  // still used.
  EXPECT_EQ(RepertoireGenre(GenreProfesseurs), "Professeurs");
  EXPECT_EQ(RepertoireGenre(GenreClasses), "Classes");
  EXPECT_EQ(RepertoireGenre(GenreSalles), "Salles");
  EXPECT_EQ(RepertoireGenre(GenreEleves), "Pupils");
  const std::uint32_t dupont = ProfesseurDeTest("Dupont", "Jean");
  Ecrire(GenreProfesseurs, dupont, Jour(2025, 9, 1), Jour(2025, 12, 19));
  EXPECT_EQ(Fichiers(Racine() + "/Professeurs"),
            std::vector<std::string>{"dupont_jean__zem_010925_191225.gif"});
  EXPECT_FALSE(fs::exists(dossier_.fichier("hors"))) << "nothing is written outside the root";
  // The loaded language is global state, so French is restored for whatever runs next.
  Traduction::RevenirAuFrancais();
}

TEST_F(WinHTMLTest, ASecondPageIsStackedUnderTheFirstAndNotCountedAgain) {
  const std::uint32_t c6A = ClasseDeTest("6A");
  const TDateTime d1 = Jour(2025, 9, 1), d2 = Jour(2025, 12, 19);
  Ecrire(GenreClasses, c6A, d1, d2, ImagePeriode, 1);
  // Same class, dates and genre as page 1, hence the same file. The other colour makes it a
  // different drawing.
  Ecrire(GenreClasses, c6A, d1, d2, ImagePeriode, 2, 0x0000FF);
  const std::string chemin = Genre(GenreClasses) + "/6a___zem_010925_191225.gif";
  // The list and the count are kept per picture file, not per page. They also survive the new call
  // to InitialiserCheminsPublication made by each Ecrire.
  EXPECT_EQ(ListeImagesEcrites, std::vector<std::string>{chemin});
  EXPECT_EQ(NombreImagesEcrites, 1u);
  const QImage lue = VclQrReport::LireGif(chemin);
  // A drawn page is 30 pixels high, so two stacked pages make 60.
  EXPECT_EQ(lue.height(), 60) << "both pages in one picture";
  // A first page again starts the picture anew, and counts.
  Ecrire(GenreClasses, c6A, d1, d2, ImagePeriode, 1);
  // Page 1 replaces the whole file: the height falls back to 30 instead of growing to 90.
  EXPECT_EQ(VclQrReport::LireGif(chemin).height(), 30);
  EXPECT_EQ(NombreImagesEcrites, 2u);
}

TEST_F(WinHTMLTest, APictureGoesUnderTheRootTheCallerPointedElsewhere) {
  const std::uint32_t c6A = ClasseDeTest("6A");
  InitialiserCheminsPublication();
  // The root is changed after the paths were set, and the picture is then saved directly rather
  // than through Ecrire, which would put the default root back.
  RepertoirePublication = dossier_.fichier("envoi");
  EnregistrerImagePublication(PageDessinee(0x00FF00), 0, c6A, 1, Jour(2025, 9, 1),
                              Jour(2025, 12, 19), 0, ImagePeriode, GenreClasses);
  EXPECT_EQ(Fichiers(dossier_.fichier("envoi/Classes")),
            std::vector<std::string>{"6a___zem_010925_191225.gif"});
  // The default root is not even created: the folders are made from RepertoirePublication at the
  // time of writing.
  EXPECT_FALSE(fs::exists(Racine()));
}

TEST_F(WinHTMLTest, PicturesOfEarlierSchemesAndReplacedPicturesAreDeleted) {
  const std::uint32_t c6A = ClasseDeTest("6A");
  const std::string dossier = Genre(GenreClasses);
  // Four files of the same class stand ready. The first two have the dates of the picture about to
  // be written, under older naming schemes; the others differ from it by their dates or their
  // genre.
  ASSERT_TRUE(Toucher(dossier + "/6a_010925_191225.gif"));       // no suffix
  ASSERT_TRUE(Toucher(dossier + "/6A__010925_191225.GIF"));      // one separator less
  ASSERT_TRUE(Toucher(dossier + "/6a___zem_010925_030126.gif"));  // other dates, kept
  ASSERT_TRUE(Toucher(dossier + "/6a___sem_010925_070925.gif"));  // a week, kept
  // Writing the picture removes the older names for the same class and dates, whatever the case of
  // their letters. Without this, the same timetable would stay in the folder under several names.
  Ecrire(GenreClasses, c6A, Jour(2025, 9, 1), Jour(2025, 12, 19));
  EXPECT_EQ(Fichiers(dossier),
            (std::vector<std::string>{"6a___sem_010925_070925.gif", "6a___zem_010925_030126.gif",
                                      "6a___zem_010925_191225.gif"}));
  // Replacing: the resource's earlier pictures of that genre go, the week stays.
  RemplacerImages = true;
  // Both period pictures, the one ending on 3 January and the one ending on 19 December, make way
  // for this one. The week's picture has another genre and is not touched.
  Ecrire(GenreClasses, c6A, Jour(2026, 1, 5), Jour(2026, 3, 27));
  // The replacement flags are global. Left on, they would make later writes delete pictures too.
  RemplacerImages = false;
  EXPECT_EQ(Fichiers(dossier), (std::vector<std::string>{"6a___sem_010925_070925.gif",
                                                         "6a___zem_050126_270326.gif"}));
  // One grid per period: the pictures are replaced when the period numbered
  // 2 comes, not at the others.
  RemplacerImages = RemplacerParPeriode = true;
  // Period number 1 deletes nothing, so the folder goes from two pictures to three.
  EnregistrerImagePublication(PageDessinee(0xFF0000), 0, c6A, 1, Jour(2026, 3, 30),
                              Jour(2026, 7, 3), 1, ImagePeriode, GenreClasses);
  EXPECT_EQ(Fichiers(dossier).size(), 3u);
  // Period number 2 clears both earlier period pictures before its own is written, leaving it and
  // the week's: two files.
  EnregistrerImagePublication(PageDessinee(0xFF0000), 0, c6A, 1, Jour(2025, 9, 1),
                              Jour(2025, 12, 19), 2, ImagePeriode, GenreClasses);
  RemplacerImages = RemplacerParPeriode = false;
  EXPECT_EQ(Fichiers(dossier), (std::vector<std::string>{"6a___sem_010925_070925.gif",
                                                         "6a___zem_010925_191225.gif"}));
}

TEST_F(WinHTMLTest, TheScanKeepsThePicturesOfLivingResourcesWithinTheYear) {
  const std::uint32_t c6A = ClasseDeTest("6A");
  const std::uint32_t c5B = ClasseDeTest("5B");
  // The class "4'C" really exists, so its picture below can be refused only for its name: the
  // publication would have encoded the apostrophe as "@39@".
  ASSERT_TRUE(c6A && c5B && ClasseDeTest("4'C"));
  const std::string dossier = Genre(GenreClasses);
  // Of these nine files three are kept. The others fail on the name's form, the class, the school
  // year or the extension.
  for (const char* f : {"6a___zem_010925_191225.gif", "6a___sem_080925_140925.gif",
                        "5b___zem_010925_191225.gif", "notes.gif", "x_zem_0309_2112.gif",
                        "4c___zem_010925_191225.gif",   // no such class
                        "6a___zem_010924_191224.gif",   // an earlier school year
                        "4'c___zem_010925_191225.gif",  // no name the publication writes
                        "6a___zem_010925_191225.html"})
    ASSERT_TRUE(Toucher(dossier + "/" + f));
  EXPECT_EQ(ChargerImagesGenre(GenreClasses), 3u);
  // The order is by resource name, so 5B comes before 6A although 6A was created first. For one
  // resource the period's picture precedes the week's, which file names alone would not give,
  // since "sem" sorts before "zem".
  const auto images = ImagesDansLOrdre(IndexNom);
  ASSERT_EQ(images.size(), 3u);
  EXPECT_EQ(images[0].Nom.str(), "5B");
  EXPECT_EQ(images[1].Nom.str(), "6A");
  EXPECT_EQ(images[1].Genre, ImagePeriode);
  EXPECT_EQ(images[2].Genre, ImageSemaine);
  EXPECT_EQ(images[2].Dates.str(), "080925_140925");
  EXPECT_EQ(images[2].Ressource, c6A);
  EXPECT_EQ(images[2].LibellePeriode.str(), "Du 8 septembre 25 Au 14 septembre 25");
  // Weeks are numbered from 1 in the school year. The first holds 1 September 2025, so 8 to 14
  // September is week 2, and 19 December falls in week 16.
  EXPECT_EQ(images[2].Semaines, TypeDomaineHebdomadaire{2});
  EXPECT_EQ(images[1].Semaines, TypeDomaineHebdomadaire::Intervalle(1, 16));
  EXPECT_EQ(images[1].NomFichier.str(), "6a___zem_010925_191225");
  // The class has no course here, so nothing can be more recent than its picture.
  EXPECT_EQ(images[1].Modifie, false);
  // A second scan starts from an empty table.
  fs::remove(dossier + "/5b___zem_010925_191225.gif");
  // One file fewer gives 2. Entries kept from the first scan would have made the count too high.
  EXPECT_EQ(ChargerImagesGenre(GenreClasses), 2u);
}

TEST_F(WinHTMLTest, AMonthNameIsWrittenAsAsciiHtml) {
  // The accented letter of the month is written as an HTML entity, which keeps the label readable
  // whatever the page's encoding. Days lose their leading zero.
  EXPECT_EQ(LibellePeriodeDates("030807_090807"), "Du 3 ao&ucirc;t 07 Au 9 ao&ucirc;t 07");
  // Dates without a year cannot be read, and the label is then empty.
  EXPECT_EQ(LibellePeriodeDates("0308_0908"), "");
}

TEST_F(WinHTMLTest, AWeekPictureCarriesItsWeekAboveEveryPeriodPosition) {
  // Periods are ranked from 1 up to their count, and weeks are numbered after them. With 3
  // periods, week 5 would give 8, so a week can never be mistaken for a period; 0 means that
  // nothing corresponds.
  const std::uint32_t periodes = WinPeriode::Unite().Vue().Nombre();
  EXPECT_EQ(PeriodeDesSemaines(TypeDomaineHebdomadaire{5}, ImageSemaine), periodes + 5);
  EXPECT_EQ(PeriodeDesSemaines(TypeDomaineHebdomadaire{5}, ImageConseil), 0u);
  EXPECT_EQ(PeriodeDesSemaines(TypeDomaineHebdomadaire::Intervalle(3, 4), ImagePeriode), 0u)
      << "no period of those weeks";
}

// The period at a rank of the periods' week order.
TypeDomaineHebdomadaire SemainesAuRang(std::uint32_t rang) {
  // Ranks start at 1, as in PeriodeDesSemaines, because the counter is raised before it is
  // compared. Rank 0, or one beyond the last period, gives an empty set of weeks.
  const auto vue = WinPeriode::Unite().Vue();
  std::uint32_t n = 0;
  for (auto c = vue.Curseur(WinPeriode::IndexDomaine); c.Suivant();)
    if (++n == rang) return c->DomainePeriode;
  return {};
}

TEST_F(WinHTMLTest, APeriodPictureFindsItsPeriodUnlessTwoMatch) {
  ASSERT_TRUE(WinCalendrier::CreerCalendrier("Lycée", WinCalendrier::ModelePersonnalise, 1));
  // Creating a calendar leaves it as the current record, which is how its number is obtained for
  // the periods below.
  const std::uint32_t calendrier = WinCalendrier::Unite().NumeroCourant();
  const auto T1 = TypeDomaineHebdomadaire::Intervalle(1, 16);
  auto troue = TypeDomaineHebdomadaire::Intervalle(17, 30);
  // Week 20 lies inside the range, so the period still begins at 17 and ends at 30.
  troue.Exclure(20);
  ASSERT_TRUE(WinPeriode::CreerPeriode("Trimestre 1", T1, calendrier));
  ASSERT_TRUE(WinPeriode::CreerPeriode("Trimestre 2", troue, calendrier));
  // The rank itself depends on the periods already present, so the test checks which weeks stand
  // at that rank rather than a fixed number.
  const std::uint32_t r1 = PeriodeDesSemaines(T1, ImagePeriode);
  ASSERT_GT(r1, 0u);
  EXPECT_EQ(SemainesAuRang(r1), T1);
  // The same first and last weeks match a period with a hole.
  const std::uint32_t r2 =
      PeriodeDesSemaines(TypeDomaineHebdomadaire::Intervalle(17, 30), ImagePeriode);
  ASSERT_GT(r2, 0u);
  EXPECT_EQ(SemainesAuRang(r2), troue);
  // Both ends must match: weeks 2 to 16 share only their end with the first term.
  EXPECT_EQ(PeriodeDesSemaines(TypeDomaineHebdomadaire::Intervalle(2, 16), ImagePeriode), 0u);
  // A second period of those first and last weeks: ambiguous.
  auto autre = T1;
  // Taking out week 8 leaves the ends at 1 and 16, the same as the first term's. The search
  // compares only the ends, so even the term with exactly these weeks is not preferred, and the
  // answer becomes 0.
  autre.Exclure(8);
  ASSERT_TRUE(WinPeriode::CreerPeriode("Semestre", autre, calendrier));
  EXPECT_EQ(PeriodeDesSemaines(T1, ImagePeriode), 0u);
}

TEST_F(WinHTMLTest, APicturesPagesGoOnlyWithItsLastPicture) {
  const std::string dossier = Genre(GenreClasses);
  for (const char* f : {"6a___zem_010925_191225.gif", "6a___sem_080925_140925.gif", "6a__.html",
                        "6a___zem.html", "5b__.html"})
    ASSERT_TRUE(Toucher(dossier + "/" + f));
  // No picture is written in this test, so the paths that the deletions use have to be set here.
  InitialiserCheminsPublication();
  // The resource is given by the beginning of its file names, its parts and their separators. Only
  // pictures of the given genre go.
  EXPECT_TRUE(SupprimerImagesRessource("6a__", GenreClasses, ImagePeriode));
  // The name is that of a picture already deleted. It tells whose pages to look at, and they go
  // only if no picture of that resource is left in the folder.
  SupprimerPagesRessource("6a___zem_010925_191225.gif", GenreClasses);
  EXPECT_EQ(Fichiers(dossier), (std::vector<std::string>{"5b__.html", "6a__.html",
                                                         "6a___sem_080925_140925.gif",
                                                         "6a___zem.html"}))
      << "a week's picture is left: its pages stay";
  // The same resource in capitals: the match ignores case. With the week's picture gone too, both
  // of its pages can go, while those of 5B stay.
  SupprimerImagesRessource("6A__", GenreClasses, ImageSemaine);
  SupprimerPagesRessource("6a___sem_080925_140925.gif", GenreClasses);
  EXPECT_EQ(Fichiers(dossier), std::vector<std::string>{"5b__.html"});
}

TEST_F(WinHTMLTest, AStudentsFolderOfAnOlderNameIsMovedOnlyWhenEveryFileReachedTheNewOne) {
  const std::uint32_t lea = ElevePublie("Martin", "Léa");
  // The older folder has the accented name, the present one the name without accents. The next
  // write of a student's picture triggers the move.
  const std::string ancien = Racine() + "/" + Traduction::Traduire("WinWebElevesAccentues");
  ASSERT_TRUE(Toucher(ancien + "/dubois_marc__zem_010925_191225.gif"));
  ASSERT_TRUE(Toucher(ancien + "/dubois_marc.html"));
  // A folder in the way of one copy: that copy fails.
  const auto existe = [](const std::string& f) { return fs::exists(FIO::VersChemin(f)); };
  // A folder that already has the page's name makes the copy of that page fail, while the picture
  // beside it can still be copied.
  fs::create_directories(FIO::VersChemin(Genre(GenreEleves) + "/dubois_marc.html"));
  // The move copies first and deletes last. One failed copy is enough to keep the whole old
  // folder, including the picture that did reach the new one.
  Ecrire(GenreEleves, lea, Jour(2025, 9, 1), Jour(2025, 12, 19));
  EXPECT_TRUE(existe(ancien + "/dubois_marc__zem_010925_191225.gif"))
      << "the published pictures are not lost";
  EXPECT_TRUE(existe(Genre(GenreEleves) + "/dubois_marc__zem_010925_191225.gif"));
  // Once nothing stands in the way, the old folder goes.
  fs::remove(FIO::VersChemin(Genre(GenreEleves) + "/dubois_marc.html"));
  // The move is tried again at the next write. The picture copied the first time is no obstacle,
  // and now that every file has arrived the old folder is removed.
  Ecrire(GenreEleves, lea, Jour(2025, 9, 1), Jour(2025, 12, 19));
  EXPECT_FALSE(existe(ancien));
  EXPECT_TRUE(existe(Genre(GenreEleves) + "/dubois_marc.html"));
  EXPECT_EQ(Fichiers(Genre(GenreEleves)),
            (std::vector<std::string>{"dubois_marc.html", "dubois_marc__zem_010925_191225.gif",
                                      "martin_l@233@a__zem_010925_191225.gif"}));
}

TEST_F(WinHTMLTest, ARootFolderThatCannotBeMadeIsToldAndRefused) {
  ASSERT_TRUE(Toucher(Racine()));  // a file where the folder should be
  EXPECT_FALSE(PreparerRepertoireGenre(GenreClasses));
  // Exactly one message is shown, and the refusal is also returned so that the caller can stop.
  EXPECT_EQ(Textes(), std::vector<std::string>{
                          Traduction::Traduire("WinHTMLErreurCreationRepertoire")});
  fs::remove(Racine());
  // Once the file is out of the way, the same call makes the root as well as the kind's folder
  // inside it.
  EXPECT_TRUE(PreparerRepertoireGenre(GenreClasses));
  EXPECT_TRUE(fs::is_directory(Genre(GenreClasses)));
}

// A publication in the default root: its pages, script and a picture.
void Publier(const std::string& racine) {
  // Besides the publication's own files there are three foreign ones, notes.txt, lisezmoi.txt and
  // a picture in a folder of no known kind, to show that a copy takes only what belongs to the
  // publication.
  for (const char* f : {"index.html", "indexzems.html", "indexconseils.html", "_bandeau.html",
                        "_bandeaugeneral.html", "_blank.html", "_fonctions.js", "Classes.html",
                        "notes.txt", "Classes/6a___zem_010925_191225.gif", "Classes/6a.html",
                        "Classes/lisezmoi.txt", "Divers/x.gif"})
    ASSERT_TRUE(Toucher(racine + "/" + f));
}

TEST_F(WinHTMLTest, ARootChosenInANewFolderGetsACopyOfThePublication) {
  Publier(Racine());
  const std::string nouvelle = dossier_.fichier("Web/accueil.html");
  fs::create_directories(dossier_.fichier("Web"));
  // The answer is prepared beforehand, since the question is asked inside ChoisirFichierIndex. Yes
  // copies the publication, no moves it.
  reponses_.Repondre(mrYes);
  std::string titre;
  // The function passed in stands for the file dialog: it receives the title, folder and name to
  // propose and returns the path chosen.
  EXPECT_TRUE(ChoisirFichierIndex([&](const TDialogueFichierIndex& d) {
    titre = d.Titre;
    EXPECT_EQ(d.Dossier, Racine());
    EXPECT_EQ(d.NomFichier, "index.html");
    return nouvelle;
  }));
  EXPECT_EQ(titre, Traduction::Traduire("WinHTMLEnregistrerRacineHTML"));
  EXPECT_EQ(WinPreference::FichierHTML(NetBase::BaseCourante), nouvelle);
  EXPECT_EQ(RepertoirePublication, dossier_.fichier("Web"));
  // The index page takes the chosen name, accueil.html, and the other pages keep theirs. Neither
  // notes.txt nor the folder Divers has followed.
  EXPECT_EQ(Fichiers(dossier_.fichier("Web")),
            (std::vector<std::string>{"Classes", "Classes.html", "_bandeau.html",
                                      "_bandeaugeneral.html", "_blank.html", "_fonctions.js",
                                      "accueil.html", "indexconseils.html", "indexzems.html"}));
  EXPECT_EQ(Fichiers(dossier_.fichier("Web/Classes")),
            (std::vector<std::string>{"6a.html", "6a___zem_010925_191225.gif"}));
  EXPECT_TRUE(fs::exists(Racine() + "/index.html")) << "a copy leaves the old site";
  // Back to the default page: the setting is cleared.
  EXPECT_TRUE(ChoisirFichierIndex([&](const TDialogueFichierIndex&) {
    return Racine() + "/index.html";
  }));
  // The default page is stored as an empty setting rather than as a path, so the root goes on
  // following the base.
  EXPECT_EQ(WinPreference::FichierHTML(NetBase::BaseCourante), "");
  EXPECT_EQ(FichierIndexPublication, Racine() + "/index.html");
}

TEST_F(WinHTMLTest, AFailedCopyKeepsTheRootSettingAndSaysSo) {
  Publier(Racine());
  const std::string nouvelle = dossier_.fichier("Web/accueil.html");
  // A folder with the script's name makes that one copy fail, and with it the whole change of
  // root.
  fs::create_directories(dossier_.fichier("Web/_fonctions.js"));  // stands in the way
  reponses_.Repondre(mrYes);
  EXPECT_FALSE(ChoisirFichierIndex([&](const TDialogueFichierIndex&) { return nouvelle; }));
  // The setting and the paths in use both stay on the old root, so the next publication still goes
  // where the pages are.
  EXPECT_EQ(WinPreference::FichierHTML(NetBase::BaseCourante), "");
  EXPECT_EQ(FichierIndexPublication, Racine() + "/index.html");
  // The first text is the question about copying, the second the failure, which names the new page
  // and then the old one.
  ASSERT_EQ(Textes().size(), 2u);
  EXPECT_EQ(Textes()[1], Traduction::TraduireFormat("WinHTMLEchecCopie", nouvelle,
                                                    Racine() + "/index.html"));
}

TEST_F(WinHTMLTest, AMoveThatFailsKeepsTheRootSettingAndSaysSo) {
  Publier(Racine());
  // Answered no: the root page is moved, into a folder that does not exist.
  const std::string nouvelle = dossier_.fichier("Absent/accueil.html");
  reponses_.Repondre(mrNo);
  EXPECT_FALSE(ChoisirFichierIndex([&](const TDialogueFichierIndex&) { return nouvelle; }));
  EXPECT_EQ(WinPreference::FichierHTML(NetBase::BaseCourante), "");
  // The failed move has not removed the page from its old place.
  EXPECT_TRUE(fs::exists(Racine() + "/index.html"));
  EXPECT_EQ(Textes().back(), Traduction::TraduireFormat("WinHTMLEchecDeplacement", nouvelle,
                                                        Racine() + "/index.html"));
}

TEST_F(WinHTMLTest, ADefaultFolderMadeForTheDialogGoesWhenNothingIsChosen) {
  // Returning an empty path means that the dialog was cancelled. The folder exists only while the
  // dialog is open and is removed afterwards, since this call had created it.
  EXPECT_FALSE(ChoisirFichierIndex([&](const TDialogueFichierIndex&) {
    EXPECT_TRUE(fs::is_directory(Racine())) << "the dialog opens in the default folder";
    return std::string();
  }));
  EXPECT_FALSE(fs::exists(Racine()));
}

TEST_F(WinHTMLTest, TheKindOfTheDisplaysListGivesTheKindPublished) {
  // Only list kind 7 looks at the second value, to tell classes, rooms and teachers apart. The
  // highest bit of the list kind is ignored, so 0x83 counts as 3 and gives classes. Kinds without
  // a match of their own, such as 0 and 2, give teachers.
  struct Cas {
    std::uint8_t liste, ressource, genre;
  } cas[] = {{3, 255, GenreClasses},   {4, 255, GenreEleves},      {6, 255, GenreSalles},
             {10, 255, GenreSessions}, {7, 2, GenreClasses},       {7, 4, GenreSalles},
             {7, 0, GenreProfesseurs}, {2, 255, GenreProfesseurs}, {0x83, 255, GenreClasses},
             {0, 255, GenreProfesseurs}};
  for (const Cas& c : cas)
    EXPECT_EQ(GenrePublicationDeListe(c.liste, c.ressource), c.genre)
        << int(c.liste) << " " << int(c.ressource);
}

TEST_F(WinHTMLTest, TheDisplaysOpenGiveTheGenreOfThePicturesDrawn) {
  WinAffichage::TEtatAffichages& e = WinAffichage::EtatAffichages;
  // The state is global and is changed through a reference, so a copy is kept here and put back at
  // the end of the test.
  const WinAffichage::TEtatAffichages avant = e;
  // The council planning wins over the other two. Without it, a refreshed grid gives a week's
  // picture, unless the zoom is open, which brings back the period.
  struct Cas {
    bool conseils, actualisee, zoom;
    std::uint8_t genre;
  } cas[] = {{false, false, false, ImagePeriode}, {false, true, false, ImageSemaine},
             {false, true, true, ImagePeriode},   {true, true, false, ImageConseil},
             {true, false, true, ImageConseil},   {false, false, true, ImagePeriode}};
  for (const Cas& c : cas) {
    e.PlanningConseils = c.conseils;
    e.GrilleActualisee = c.actualisee;
    e.GrilleZoom = c.zoom;
    EXPECT_EQ(GenreImageCourant(), c.genre) << c.conseils << c.actualisee << c.zoom;
  }
  e = avant;
}

TEST_F(WinHTMLTest, AWholeYearPeriodIsPublishedWithinTheSchoolYearAndScannedBack) {
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const std::uint32_t c6A = ClasseDeTest("6A");
  ASSERT_NE(c6A, 0u);
  // No period record: every week of the calendar, bounded by the year.
  const std::string dates = DatesDePeriode(0);
  // With number 0 the weeks of the calendar are cut at the first and last days of the school year.
  EXPECT_EQ(dates, DatesEntre(infos.DateDebutAnnee, infos.DateFinAnnee));
  // Two zero dates ask for the whole year. The name must carry the bounded dates, because the scan
  // refuses a picture that lies outside the year.
  Ecrire(GenreClasses, c6A, 0, 0);
  EXPECT_EQ(Fichiers(Genre(GenreClasses)), std::vector<std::string>{"6a___zem_" + dates + ".gif"});
  EXPECT_EQ(ChargerImagesGenre(GenreClasses), 1u) << "the picture is within the year";
}

TEST_F(WinHTMLTest, ForbiddenCharactersOfAMailNameBecomeSpaces) {
  // Eleven characters are replaced one for one, so the text keeps its length. Parentheses are
  // among them, although Windows allows them in file names.
  std::string t = "a?b\"c:d*e/f\\g<h>i|j(k)l";
  RemplacerCaracteresInterdits(t);
  EXPECT_EQ(t, "a b c d e f g h i j k l");
}

}  // namespace
}  // namespace zem::tests

namespace zem::tests {
namespace {

using namespace WinHTML;

// A class, a teacher and a course of both over some weeks, whose date of
// last change the tests set.
class ModifieTest : public SurPublication {
 protected:
  void SetUp() override {
    // The base fixture must be ready first, as everything below creates records in its base.
    SurPublication::SetUp();
    ASSERT_TRUE(WinMatiere::CreerMatiere("MA", "Mathématiques"));
    const std::uint32_t maths = WinMatiere::Unite().NumeroCourant();
    classe_ = ClasseDeTest("6A");
    prof_ = ProfesseurDeTest("Dupont", "Jean");
    ASSERT_TRUE(classe_ && prof_);
    ASSERT_TRUE(WinCours::CreerCours(WinCours::Enseignement, maths, ArticleDe("PONDERATION", 6)));
    // The new course is the current record just after its creation. Its number is kept because
    // later calls move that position.
    cours_ = WinCours::Unite().NumeroCourant();
  }
  // Links the class (kind 2) and the teacher (kind 0) to the course over the same weeks. Each test
  // chooses weeks that do or do not meet those of its picture.
  void Lier(const TypeDomaineHebdomadaire& semaines) {
    ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(cours_, classe_, 2, semaines));
    ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(cours_, prof_, 0, semaines));
  }
  void Dater(TDateTime date) {
    // The buffer holds the current record, and scans or creations may have moved it, so the course
    // is reached again before its date is changed and saved.
    ASSERT_TRUE(WinCours::Unite().AllerA(cours_));
    WinCours::Unite().Tampon()->DerniereModif = date;
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  }
  // The picture's file, its date, and whether the scan finds it changed.
  TDateTime Publier(const std::string& fichier) {
    EXPECT_TRUE(Toucher(fichier));
    // The date is read back from the file instead of the clock, so that the tests can place a
    // change just before, at or just after it.
    return FIO::DateFichier(fichier);
  }
  bool Modifiee(std::uint8_t genre) {
    // Scans again at every call, because the mark is worked out during the scan. The folder must
    // hold exactly one valid picture for the first entry to be the right one.
    EXPECT_EQ(ChargerImagesGenre(genre), 1u);
    return ImagesDansLOrdre(IndexNom).at(0).Modifie;
  }
  std::uint32_t classe_ = 0, prof_ = 0, cours_ = 0;
};

TEST_F(ModifieTest, ACourseChangedAfterThePictureWithinItsWeeksMarksItChanged) {
  Lier(TypeDomaineHebdomadaire::Intervalle(1, 52));
  const std::string classes = Racine() + "/" + RepertoireGenre(GenreClasses);
  const TDateTime d = Publier(classes + "/6a___zem_010925_191225.gif");
  // Offsets are in days. A day later marks the picture, while an equal date does not. The last
  // offset is half a millisecond, a day having 86,400,000 of them, and is too small to count as
  // later.
  struct Cas {
    double decalage;
    bool modifiee;
  } cas[] = {{1.0, true}, {-1.0, false}, {0.0, false}, {0.5 / 86400000.0, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.decalage);
    Dater(d + c.decalage);
    EXPECT_EQ(Modifiee(GenreClasses), c.modifiee);
  }
  // The teacher of the course: the same.
  Dater(d + 1);
  Publier(Racine() + "/" + RepertoireGenre(GenreProfesseurs) + "/dupont_jean__zem_010925_191225.gif");
  EXPECT_TRUE(Modifiee(GenreProfesseurs));
}

TEST_F(ModifieTest, AStudentsPictureFollowsTheCoursesOfItsClass) {
  Lier(TypeDomaineHebdomadaire::Intervalle(1, 52));
  const std::uint32_t lea = ElevePublie("Martin", "Léa");
  const std::uint32_t paul = ElevePublie("Petit", "Paul");
  // Only Léa is put in the class. The course is linked to the class and not to her, so her picture
  // can be marked only by way of the class.
  ASSERT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(classe_, lea, 2));
  const std::string eleves = Racine() + "/" + RepertoireGenre(GenreEleves);
  const TDateTime d = Publier(eleves + "/martin_l@233@a__zem_010925_191225.gif");
  Publier(eleves + "/petit_paul__zem_010925_191225.gif");
  Dater(d + 1);
  // Two pictures are present, so the helper for a single one cannot serve here.
  EXPECT_EQ(ChargerImagesGenre(GenreEleves), 2u);
  const auto images = ImagesDansLOrdre(IndexNom);
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(images[0].Ressource, lea);
  EXPECT_TRUE(images[0].Modifie);
  EXPECT_EQ(images[1].Ressource, paul);
  EXPECT_FALSE(images[1].Modifie) << "a student of no class";
}

TEST_F(ModifieTest, ACourseOutsideThePicturesWeeksLeavesItAsItWas) {
  // The picture covers weeks 1 to 16 and the course weeks 20 to 30. They share none, so even a
  // later change does not concern the picture.
  Lier(TypeDomaineHebdomadaire::Intervalle(20, 30));
  const TDateTime d =
      Publier(Racine() + "/" + RepertoireGenre(GenreClasses) + "/6a___zem_010925_191225.gif");
  Dater(d + 1);
  EXPECT_FALSE(Modifiee(GenreClasses));
}

TEST_F(ModifieTest, AnAbsenceChangedInItsWeekMarksATeachersWeekPictureChanged) {
  Lier(TypeDomaineHebdomadaire::Intervalle(1, 52));
  const TDateTime d = Publier(Racine() + "/" + RepertoireGenre(GenreProfesseurs) +
                              "/dupont_jean__sem_150925_210925.gif");
  // The course itself is dated before the picture, so only the absence can mark it in what
  // follows.
  Dater(d - 1);
  EXPECT_FALSE(Modifiee(GenreProfesseurs));
  // MemoriserModificationAbsence is given no course number, so the course is made the current
  // record first. This is done again before the second call, since a scan comes in between.
  ASSERT_TRUE(WinCours::Unite().AllerA(cours_));
  // An occurrence outside the week, then one inside it.
  WinDerniereModifAbsenceCours::MemoriserModificationAbsence(prof_, 0, d + 1, Jour(2025, 9, 22));
  EXPECT_FALSE(Modifiee(GenreProfesseurs));
  ASSERT_TRUE(WinCours::Unite().AllerA(cours_));
  // The picture covers 15 to 21 September. The 22nd was one day too late; the 16th is inside, with
  // the same date of change.
  WinDerniereModifAbsenceCours::MemoriserModificationAbsence(prof_, 0, d + 1, Jour(2025, 9, 16));
  EXPECT_TRUE(Modifiee(GenreProfesseurs));
}

}  // namespace
}  // namespace zem::tests
