// The search for base files without its window: the pattern of a name typed,
// the walk level by level and its stop, the texts of a row and the store of
// the files found.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/FIO.h"
#include "store/WinRech.h"
#include "support/DossierTemporaire.h"
#include "framework/noyau/Noyau.h"

namespace zem::tests {
namespace {

namespace fs = std::filesystem;

TEST(Recherche, ThePatternOfANameTyped) {
  struct Cas {
    const char* champ;
    const char* champApres;  // the field once the search started
    const char* modele;
  } const cas[] = {
      {"*.ZEM", "*.ZEM", "*.ZEM"},
      {"Lycee", "Lycee.Zem", "Lycee.Zem"},  // no "." at all: ".Zem" appended
      {"Cours*", "Cours*.Zem", "Cours*.Zem"},
      {"Lycee.zem.old", "Lycee.zem.old", "Lycee.zem"},  // what follows is dropped
      {"*.arch", "*.arch", "*.arch"},                   // the whole five-letter extension
      {"Cours_*.ARCH", "Cours_*.ARCH", "Cours_*.ARCH"},
      {"Sauvegarde.bak", "Sauvegarde.bak", "Sauvegarde.bak"},
      {"X.Tmp", "X.Tmp", "X.Tmp"},
      {"Lettre.doc", "Lettre.doc", "*"},  // none of the four: every file
      {"*.*", "*.*", "*"},
      {"Zem.Archives.txt", "Zem.Archives.txt", "Zem.Arch"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.champ);
    std::string champ = c.champ;
    EXPECT_EQ(WinRech::Modele(champ), c.modele);
    EXPECT_EQ(champ, c.champApres);
  }
}

TEST(Recherche, NamesMatchPatternsWhateverTheirCase) {
  struct Cas {
    const char* nom;
    const char* modele;
    bool correspond;
  } const cas[] = {
      {"Lycee.ZEM", "*.ZEM", true},
      {"lycée.zem", "*.ZEM", true},
      {"Lycee.ZEMX", "*.ZEM", false},
      {"Lycee.ZEM.BAK", "*.ZEM", false},
      {"Cours_2.arch", "Cours*.ARCH", true},
      {"Cour.arch", "Cours*.arch", false},
      {"a.zem", "?.zem", true},
      {"ab.zem", "?.zem", false},
      {"x", "*", true},
      {"", "*", true},
      {"a*b.zem", "a*b.zem", true},
      {"aXXbYYb.zem", "a*b*b.zem", true},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(WinRech::Correspond(c.nom, c.modele), c.correspond) << c.nom << " " << c.modele;
}

TEST(Recherche, TheTextsOfARow) {
  struct Cas {
    std::int64_t taille;
    const char* texte;
    const char* apresTri;
  } const cas[] = {
      {0, "0", "0"},          {1023, "1023", "1023"}, {1024, "2 Ko", "2 Ko"},
      {2047, "2 Ko", "2 Ko"}, {2048, "3 Ko", "3 Ko"}, {5'000'000'000, "4882813 Ko", "4882813 Ko"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(WinRech::TexteTaille(c.taille, false), c.texte) << c.taille;
    EXPECT_EQ(WinRech::TexteTaille(c.taille, true), c.apresTri) << c.taille;
  }
  struct Ouvrable {
    const char* chemin;
    bool ouvrable;
  } const ouvrables[] = {{"/b/Lycee.ZEM", true},   {"/b/Lycee.bak", true},
                         {"/b/Lycee.Tmp", true},   {"/b/L_05032007_09h07.arch", true},
                         {"/b/Lettre.doc", false}, {"/b.zem/Lettre.doc", true}};
  for (const Ouvrable& o : ouvrables) EXPECT_EQ(WinRech::EstOuvrable(o.chemin), o.ouvrable);
  // Packed dates keep the date and the time to two seconds, and sort as dates.
  const TDateTime d = EncodeDate(2007, 3, 5) + EncodeTime(9, 7, 31, 0);
  EXPECT_DOUBLE_EQ(WinRech::DateDecompactee(WinRech::DateCompactee(d)),
                   EncodeDate(2007, 3, 5) + EncodeTime(9, 7, 30, 0));
  EXPECT_LT(WinRech::DateCompactee(d), WinRech::DateCompactee(EncodeDate(2008, 1, 1)));
}

class Parcours : public ::testing::Test {
 protected:
  void Creer(const std::string& chemin) {
    fs::create_directories((dossier_.chemin() / chemin).parent_path());
    std::ofstream(dossier_.chemin() / chemin) << "x";
  }
  std::string Racine() const { return dossier_.chemin().string(); }
  // The files found, as "folder below the root/name", in the order found.
  std::vector<std::string> Chercher(const std::string& modele, bool arreterAuPremier = false) {
    std::vector<std::string> trouves;
    WinRech::TRecherche r;
    r.Modele = modele;
    r.SurFichier = [&](const std::string& dossier, const TEntreeRecherche& e) {
      trouves.push_back(fs::relative(fs::path(dossier) / e.Nom, dossier_.chemin()).string());
      if (arreterAuPremier) WinRech::ArretDemande = true;
    };
    arrete_ = WinRech::RechercheGenerale(Racine(), r);
    return trouves;
  }
  DossierTemporaire dossier_;
  bool arrete_ = false;
};

TEST_F(Parcours, LevelByLevelWithoutFollowingLinks) {
  Creer("Racine.ZEM");
  Creer("a/b/c/Profonde.zem");
  Creer("a/Un.ZEM");
  Creer("b/Deux.ZEM");
  Creer("b/Lettre.doc");
  Creer("a/b/Trois.ZEM");
  fs::create_directories(dossier_.chemin() / "vide");
  // A link back up, and a folder named like a base: the folder is listed, the
  // link never walked into.
  fs::create_directory_symlink(dossier_.chemin(), dossier_.chemin() / "a" / "boucle");
  fs::create_directories(dossier_.chemin() / "b" / "Dossier.ZEM");
  EXPECT_EQ(Chercher("*.ZEM"),
            (std::vector<std::string>{"Racine.ZEM", "a/Un.ZEM", "b/Deux.ZEM", "b/Dossier.ZEM",
                                      "a/b/Trois.ZEM", "a/b/c/Profonde.zem"}));
  EXPECT_FALSE(arrete_);
  EXPECT_EQ(WinRech::FichiersTrouves, 6u);
  // The root, a, b, vide, a/b, b/Dossier.ZEM, a/b/c.
  EXPECT_EQ(WinRech::DossiersParcourus, 7u);
}

TEST_F(Parcours, AStopTakesEffectBeforeTheNextFolder) {
  Creer("a/Un.ZEM");
  Creer("a/Deux.ZEM");
  Creer("b/Trois.ZEM");
  int messages = 0;
  Noyau::DefinirTraitementMessages([&] { ++messages; });
  EXPECT_EQ(Chercher("*.ZEM", true), (std::vector<std::string>{"a/Deux.ZEM", "a/Un.ZEM"}));
  Noyau::DefinirTraitementMessages({});
  EXPECT_TRUE(arrete_);
  EXPECT_EQ(WinRech::DossiersParcourus, 2u);  // the root and a
  EXPECT_EQ(messages, 2);                     // before a, before b
  WinRech::ArretDemande = false;
}

TEST(Resultats, TheStoreSortsTheFilesFourWays) {
  WinRech::CreerResultats();
  struct Fichier {
    const char* dossier;
    const char* nom;
    std::int64_t taille;
    TDateTime date;
  } const fichiers[] = {
      {"/z", "b.ZEM", 3'000'000'000, EncodeDate(2007, 1, 1)},
      {"/a", "C.zem", 10, EncodeDate(2009, 1, 1)},
      {"/m", "a.ZEM", 500, EncodeDate(2008, 1, 1)},
  };
  for (const Fichier& f : fichiers) {
    TEntreeRecherche e;
    e.Nom = f.nom;
    e.Taille = f.taille;
    e.Date = f.date;
    WinRech::AjouterResultat(f.dossier, e);
  }
  const auto noms = [](std::uint32_t index) {
    std::vector<std::string> n;
    WinRech::ParcourirResultats(index, [&](const TFichierTrouve& f) { n.push_back(f.Nom.str()); });
    return n;
  };
  EXPECT_EQ(noms(1), (std::vector<std::string>{"a.ZEM", "b.ZEM", "C.zem"}));
  EXPECT_EQ(noms(2), (std::vector<std::string>{"C.zem", "a.ZEM", "b.ZEM"}));
  EXPECT_EQ(noms(3), (std::vector<std::string>{"C.zem", "a.ZEM", "b.ZEM"}));
  EXPECT_EQ(noms(4), (std::vector<std::string>{"b.ZEM", "a.ZEM", "C.zem"}));
  // A size of 2 GiB or more sorts as the largest, and keeps its real value.
  WinRech::ParcourirResultats(3, [](const TFichierTrouve& f) {
    if (f.Nom.vue() == "b.ZEM") {
      EXPECT_EQ(f.Taille, 2147483647);
      EXPECT_EQ(f.TailleReelle, 3'000'000'000);
    }
  });
  // The store follows the list's renames and deletions.
  WinRech::RenommerResultat("/m", "a.ZEM", "d.ZEM");
  WinRech::SupprimerResultat("/z", "b.ZEM");
  WinRech::SupprimerResultat("/z", "absent.ZEM");
  EXPECT_EQ(noms(1), (std::vector<std::string>{"C.zem", "d.ZEM"}));
  WinRech::DetruireResultats();
  EXPECT_EQ(WinRech::Resultats(), nullptr);
  EXPECT_TRUE(noms(1).empty());
}

}  // namespace
}  // namespace zem::tests
