// The web pages window's lists of published pictures: their sorts, rows,
// deletions and the pictures to draw again.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "publish/web/PublicationDeTest.h"
#include "framework/FIO.h"
#include "model/courses/WinPeriode.h"
#include "model/resources/WinCalendrier.h"
#include "publish/web/PagesHTML.h"
#include "publish/web/WinAffHTML.h"
#include "publish/web/WinHTML.h"
#include "store/Xi.h"

namespace zem::tests {
namespace {

namespace fs = std::filesystem;
using namespace WinHTML;
using namespace WinAffHTML;

class WinAffHTMLTest : public SurPublication {
 protected:
  void SetUp() override {
    // The base fixture goes first, since Racine and the classes below depend on what it sets up.
    SurPublication::SetUp();
    ASSERT_TRUE(ClasseDeTest("6A") && ClasseDeTest("5B") && ClasseDeTest("4C"));
    dossier_ = Racine() + "/" + RepertoireGenre(GenreClasses) + "/";
    // Written in this order, one hour apart: 5B first, 4C last.
    const auto maintenant = fs::file_time_type::clock::now();
    // Gives the files ages of 3, 2, 1 and 0 hours. Files made one right after the other could
    // share the same time, and a sort by date would then prove nothing.
    int heure = 3;
    for (const char* f : {"5b___zem_010925_191225", "6a___zem_050126_270326",
                          "6a___zem_010925_191225", "4c___zem_010925_191225"}) {
      ASSERT_TRUE(Toucher(dossier_ + f + ".gif"));
      fs::last_write_time(FIO::VersChemin(dossier_ + f + ".gif"),
                          maintenant - std::chrono::hours(heure--));
    }
    // Turns the four files into records of ImagesPublication, on which the tests below work.
    ASSERT_EQ(ChargerImagesGenre(GenreClasses), 4u);
  }
  // The names of the files of a list's rows.
  std::vector<std::string> Lignes(bool modifie) const {
    std::vector<std::string> r;
    for (std::uint32_t l = 1; l <= NombreLignes(GenreClasses, modifie); ++l)
      r.push_back(static_cast<const TImagePublication*>(
                      Xi::Article(ImagesPublication, ImageDeLaLigne(GenreClasses, modifie, l)))
                      ->NomFichier.str());
    return r;
  }
  // Finds a record by its file's name, so that no test depends on the order in which the folder
  // was loaded. The 16 numbers tried are ample for four pictures, deleted records are skipped, and
  // 0 means not found.
  std::uint32_t Numero(const std::string& nom) const {
    for (std::uint32_t n = 1; n <= 16; ++n)
      if (Xi::Vivant(ImagesPublication, n) &&
          static_cast<const TImagePublication*>(Xi::Article(ImagesPublication, n))
                  ->NomFichier.str() == nom)
        return n;
    return 0;
  }
  void Changer(const std::string& nom) {
    // The record must be made current first: the flag is set on the current record and Modifier
    // then stores it.
    ASSERT_TRUE(Xi::AllerA(ImagesPublication, Numero(nom)));
    ImagesPublication->Modifie = true;
    ASSERT_TRUE(Xi::Modifier(ImagesPublication));
  }
  // Hides the temporary folder of the same name in the base fixture. Racine still uses that one,
  // being a member of the base class.
  std::string dossier_;
};

TEST_F(WinAffHTMLTest, EachListSortsByItsTwoColumns) {
  EXPECT_EQ(Trier(GenreClasses, false, ColonneInfos, ColonneNom), 4u);
  EXPECT_EQ(Lignes(false), (std::vector<std::string>{"4c___zem_010925_191225",
                                                     "6a___zem_010925_191225",
                                                     "6a___zem_050126_270326",
                                                     "5b___zem_010925_191225"}))
      << "the newest file first";
  Trier(GenreClasses, false, ColonneNom, ColonneInfos);
  EXPECT_EQ(Lignes(false), (std::vector<std::string>{"4c___zem_010925_191225",
                                                     "5b___zem_010925_191225",
                                                     "6a___zem_010925_191225",
                                                     "6a___zem_050126_270326"}));
  // Three pictures begin on 1 September, so the second column decides among them and puts 4C
  // first; the one beginning in January comes last.
  Trier(GenreClasses, false, ColonneDateD, ColonneNom);
  EXPECT_EQ(Lignes(false).back(), "6a___zem_050126_270326");
  EXPECT_EQ(Lignes(false).front(), "4c___zem_010925_191225");
  // No picture is marked as changed yet, and no room was loaded, so both lists are empty.
  EXPECT_EQ(NombreLignes(GenreClasses, true), 0u);
  EXPECT_EQ(NombreLignes(GenreSalles, false), 0u);
}

TEST_F(WinAffHTMLTest, TheChangedAndTheOtherPicturesMakeTwoLists) {
  Changer("6a___zem_050126_270326");
  Changer("5b___zem_010925_191225");
  // Each list is sorted separately, and the result is the number of its own rows.
  EXPECT_EQ(Trier(GenreClasses, true, ColonneNom, ColonneInfos), 2u);
  EXPECT_EQ(Trier(GenreClasses, false, ColonneNom, ColonneInfos), 2u);
  EXPECT_EQ(Lignes(true), (std::vector<std::string>{"5b___zem_010925_191225",
                                                    "6a___zem_050126_270326"}));
  EXPECT_EQ(Lignes(false), (std::vector<std::string>{"4c___zem_010925_191225",
                                                     "6a___zem_010925_191225"}));
  // The two lists share one numbering: the two unchanged pictures take ranks 1 and 2, so the
  // changed ones begin at 3. A row number, on the other hand, starts at 1 in each list, so row 3
  // of a list of two gives 0.
  EXPECT_EQ(PremierRang(GenreClasses, true), 3u);
  EXPECT_EQ(ImageDeLaLigne(GenreClasses, true, 3), 0u);
}

TEST_F(WinAffHTMLTest, DeletedPicturesTakeTheirPagesOnceNoneIsLeft) {
  // The pages must exist before the deletions, or their absence afterwards would prove nothing.
  PagesHTML::GenererPublication(GenreClasses);
  PagesHTML::GenererPagesGenre(GenreClasses);
  ASSERT_TRUE(fs::exists(dossier_ + "6a__.html"));
  EXPECT_EQ(SupprimerImages(GenreClasses, {Numero("6a___zem_010925_191225")}), 1u);
  EXPECT_TRUE(fs::exists(dossier_ + "6a__.html")) << "6A has a picture left";
  EXPECT_EQ(Xi::NombreArticles(ImagesPublication), 3u);
  // Takes the last picture of 6A and the only one of 5B in one call, and both periods pages go. 4C
  // still has a picture, so the kind's own page stays.
  EXPECT_EQ(SupprimerImages(GenreClasses, {Numero("6a___zem_050126_270326"),
                                           Numero("5b___zem_010925_191225")}),
            2u);
  EXPECT_FALSE(fs::exists(dossier_ + "6a__.html"));
  EXPECT_FALSE(fs::exists(dossier_ + "5b__.html"));
  EXPECT_TRUE(fs::exists(Racine() + "/Classes.html"));
  // The last picture: the kind's list and frameset pages go, the banners
  // link it no more.
  EXPECT_EQ(SupprimerImages(GenreClasses, {Numero("4c___zem_010925_191225")}), 1u);
  EXPECT_FALSE(fs::exists(Racine() + "/Classes.html"));
  EXPECT_FALSE(fs::exists(dossier_ + "_Classes.html"));
  EXPECT_EQ(PagesHTML::ValeurBalise("RESSOURCE"), "");
  // A record whose file is gone already is kept.
  EXPECT_EQ(SupprimerImages(GenreClasses, {1}), 0u);
}

TEST_F(WinAffHTMLTest, APictureToDrawAgainKeepsItsPeriod) {
  ASSERT_TRUE(WinCalendrier::CreerCalendrier("Lycée", WinCalendrier::ModelePersonnalise, 1));
  // The record just created is the current one, so its number is read at once, before anything
  // else moves the position.
  const std::uint32_t calendrier = WinCalendrier::Unite().NumeroCourant();
  ASSERT_TRUE(WinPeriode::CreerPeriode("Trimestre 1", TypeDomaineHebdomadaire::Intervalle(1, 16),
                                       calendrier));
  const std::uint32_t t1 = WinPeriode::Unite().NumeroCourant();
  // The pictures are loaded again now that the period exists.
  ASSERT_EQ(ChargerImagesGenre(GenreClasses), 4u);
  const auto f = FichiersARegenerer({Numero("6a___zem_010925_191225"),
                                     Numero("6a___zem_050126_270326")});
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0].GenrePublication, GenreClasses);
  EXPECT_EQ(f[0].GenreImage, ImagePeriode);
  // The picture's dates, 1 September to 19 December, become weeks 1 to 16. These are exactly the
  // weeks of Trimestre 1, so its number is found.
  EXPECT_EQ(f[0].Semaines, TypeDomaineHebdomadaire::Intervalle(1, 16));
  EXPECT_EQ(f[0].Periode, std::optional<std::uint32_t>(t1));
  // 5 January to 27 March makes weeks 19 to 30, which no period covers. The picture is still
  // returned, with its period left empty.
  EXPECT_EQ(f[1].Periode, std::nullopt) << "no period of those weeks";
}

}  // namespace
}  // namespace zem::tests
