// The council print's column store: its section of the ".CFG" written by
// hand and read back (count then 64-byte records in name order), what comes
// back of a record (printed bit and rank only), a file before version 11,
// sections that would break the column order, the whole settings file with
// the section in its place, the organiser's order and the options read from
// a settings record.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "framework/Traduction.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "print/lists/EcoleListes.h"
#include "print/lists/WinImpConseilsListeSessionEtConseil.h"
#include "store/OctetsFichier.h"

namespace zem::tests {
namespace {

namespace C = WinImpConseilsListeSessionEtConseil;

// Where record k starts: each block of the settings file has its size first.
constexpr std::size_t Enr(std::size_t k) { return 8 + 68 * k + 4; }

TypeVersion VersionDe(std::uint32_t majeure) {
  TypeVersion v{};
  v.Version = majeure;
  v.SousVersion = 0;
  return v;
}

std::string Section() {
  std::ostringstream o;
  EXPECT_TRUE(C::EcrireColonnesConseil(&o));
  return o.str();
}

bool Lire(const std::string& octets, std::uint32_t version = 12) {
  std::istringstream i(octets);
  return C::LireColonnesConseil(&i, VersionDe(version));
}

std::vector<std::string> Noms(const std::vector<TColonneConseil>& v) {
  std::vector<std::string> n;
  for (const TColonneConseil& c : v) n.push_back(c.Nom.str());
  return n;
}

std::vector<std::string> OrdreCatalogue() {
  std::vector<std::string> n;
  for (const C::TDefinitionColonne& d : C::Catalogue) n.push_back(d.Nom);
  return n;
}

// A record of the section as the user's file holds it.
struct TEnregistrement {
  const char* Nom;
  std::uint8_t Options;
  std::string Titre;
  std::int32_t Rang, Largeur;
};

std::string SectionALaMain(const std::vector<TEnregistrement>& v) {
  std::string s;
  const auto bloc = [&](const std::uint8_t* b, std::uint32_t n) {
    std::uint8_t l[4];
    OctetsFichier::Ecrire32(l, n);
    s.append(reinterpret_cast<const char*>(l), 4);
    s.append(reinterpret_cast<const char*>(b), n);
  };
  std::uint8_t n[4];
  OctetsFichier::Ecrire32(n, static_cast<std::uint32_t>(v.size()));
  bloc(n, 4);
  for (const TEnregistrement& e : v) {
    std::uint8_t b[64] = {};
    ShortString<30> nom;
    nom.Assigner(e.Nom);
    OctetsFichier::EcrireTexte(b, nom);
    b[31] = e.Options;
    ShortString<20> titre;
    titre.Assigner(e.Titre);
    OctetsFichier::EcrireTexte(b + 32, titre);
    OctetsFichier::Ecrire32(b + 56, static_cast<std::uint32_t>(e.Rang));
    OctetsFichier::Ecrire32(b + 60, static_cast<std::uint32_t>(e.Largeur));
    bloc(b, 64);
  }
  return s;
}

// The ten default records in name order, titles translated.
std::vector<TEnregistrement> Defauts() {
  std::vector<TEnregistrement> v;
  for (std::uint8_t i = 0; i < C::NombreColonnes; ++i)
    v.push_back({C::Catalogue[i].Nom, 3, C::TitreLong(i).substr(0, 20), i + 1,
                 C::Catalogue[i].Largeur});
  std::sort(v.begin(), v.end(),
            [](const auto& a, const auto& b) { return std::string_view(a.Nom) < b.Nom; });
  return v;
}

TEST(ColonnesConseil, ASectionWrittenByHandAtTheDefaultsComesBackByteForByte) {
  const std::string main = SectionALaMain(Defauts());
  ASSERT_TRUE(Lire(main));
  EXPECT_EQ(Section(), main);
  // Name order: "ColListeConseilCloture" first, "...Salle" last.
  const auto* b = reinterpret_cast<const std::uint8_t*>(main.data());
  EXPECT_EQ(OctetsFichier::LireTexte<30>(b + Enr(0)).str(), "ColListeConseilClasse");
  EXPECT_EQ(OctetsFichier::LireTexte<30>(b + Enr(9)).str(), "ColListeConseilSalle");
  EXPECT_EQ(main.size(), Enr(10) - 4);
}

TEST(ColonnesConseil, OnlyThePrintedBitAndTheRankComeBackFromTheFile) {
  // The colour not printed at rank 10, the class at rank 1, every other one
  // a rank further; odd widths, titles and a cleared offered bit.
  std::vector<TEnregistrement> v = Defauts();
  for (TEnregistrement& e : v) {
    const std::uint8_t i = C::IndiceColonneConseil(e.Nom);
    e.Rang = i == C::ColCouleur ? 10 : i;
    e.Largeur = 333;
    e.Titre = "Autre titre";
    e.Options = i == C::ColCouleur ? 0 : 1;
  }
  ASSERT_TRUE(Lire(SectionALaMain(v)));
  std::vector<std::string> imprimees = OrdreCatalogue();
  imprimees.erase(imprimees.begin());
  EXPECT_EQ(Noms(C::ColonnesConseilOffertes(true)), imprimees);
  EXPECT_EQ(Noms(C::ColonnesConseilOffertes(false)),
            std::vector<std::string>{"ColListeConseilCouleur"});
  for (const TColonneConseil& c : C::ColonnesConseilParRang()) {
    const std::uint8_t i = C::IndiceColonneConseil(c.Nom.str());
    SCOPED_TRACE(c.Nom.str());
    EXPECT_TRUE(c.Options & C::BitOfferte);
    EXPECT_EQ(c.Largeur, C::Catalogue[i].Largeur);
    EXPECT_EQ(c.TitreLong.str(), C::TitreLong(i).substr(0, 20));
  }
  EXPECT_FALSE(C::ColonneConseilImprimee(C::ColCouleur));
  EXPECT_TRUE(C::ColonneConseilImprimee(C::ColClasse));
}

TEST(ColonnesConseil, SectionsThatCannotGiveOneColumnOrderLeaveTheDefaults) {
  const auto rangs = [](std::vector<std::int32_t> r) {
    std::vector<TEnregistrement> v = Defauts();
    for (std::size_t k = 0; k < v.size(); ++k) v[k].Rang = r[k];
    return SectionALaMain(v);
  };
  std::string court = SectionALaMain(Defauts());
  court.resize(Enr(4) + 10);
  std::string negatif = SectionALaMain(Defauts());
  negatif[7] = '\xFF';
  struct Cas {
    const char* quoi;
    std::string octets;
    bool lu;
    std::uint32_t version;
  };
  // Two columns taken out and the class column moved last, so that a
  // section left partly applied would show.
  std::vector<TEnregistrement> deplace = Defauts();
  for (TEnregistrement& e : deplace)
    if (std::string_view(e.Nom) == "ColListeConseilClasse") e.Rang = 11;
  const Cas cas[] = {
      {"a rank of 0", rangs({0, 2, 3, 4, 5, 6, 7, 8, 9, 10}), true, 12},
      {"a rank of 11", SectionALaMain(deplace), true, 12},
      {"a negative rank", rangs({-1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), true, 12},
      {"a huge rank", rangs({1, 2, 3, 4, 5, 6, 7, 8, 9, 1 << 20}), true, 12},
      {"a rank twice", rangs({1, 2, 3, 4, 5, 6, 7, 8, 9, 9}), true, 12},
      {"every rank 1", rangs({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), true, 12},
      {"a section cut short", court, false, 12},
      {"a negative count", negatif, false, 12},
      {"no count", std::string("\x04\0\0\0", 4), false, 12},
      // Before version 11 the files have no such section: nothing is read.
      {"a file of version 10", rangs({10, 9, 8, 7, 6, 5, 4, 3, 2, 1}), true, 10},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    C::OrdonnerColonnesConseil({"ColListeConseilSalle", "ColListeConseilDate"});
    const bool lu = Lire(k.octets, k.version);
    EXPECT_EQ(lu, k.lu);
    // What the settings file does after a failed read.
    if (!lu) {
      C::TitrerColonnesConseil();
      C::ReinitialiserColonnesConseil();
    }
    const std::vector<std::string> ordre = Noms(C::ColonnesConseilParRang());
    if (k.version < 11) {
      // Nothing read: the store as it was.
      EXPECT_EQ(Noms(C::ColonnesConseilOffertes(true)),
                (std::vector<std::string>{"ColListeConseilSalle", "ColListeConseilDate"}));
      continue;
    }
    EXPECT_EQ(ordre, OrdreCatalogue());
    EXPECT_EQ(C::ColonnesConseilOffertes(false).size(), 0u);
  }
}

TEST(ColonnesConseil, AnUnknownNameIsSkippedAndTheNamesCompareOnThirtyCharacters) {
  std::vector<TEnregistrement> v = Defauts();
  v.push_back({"ColListeConseilInconnue", 0, "", 1, 50});
  for (TEnregistrement& e : v)
    if (std::string_view(e.Nom) == "ColListeConseilSalle") e.Options = 2;
  ASSERT_TRUE(Lire(SectionALaMain(v)));
  EXPECT_EQ(Noms(C::ColonnesConseilParRang()), OrdreCatalogue());
  EXPECT_FALSE(C::ColonneConseilImprimee(C::ColSalle));
  TColonneConseil c{};
  EXPECT_FALSE(C::ChercherColonneConseil("ColListeConseilInconnue", c));
  EXPECT_TRUE(C::ChercherColonneConseil("colListeConseilProfPrincipal", c));
  EXPECT_EQ(c.Rang, 10);
  EXPECT_TRUE(C::ChercherColonneConseilParRang(4, c));
  EXPECT_EQ(c.Nom.str(), "ColListeConseilDate");
  EXPECT_FALSE(C::ChercherColonneConseilParRang(11, c));
}

TEST(ColonnesConseil, TheSectionTakesItsPlaceInTheWholeSettingsFile) {
  // The element sets of the file need a base; the file is of a current
  // version.
  EcoleListes ecole;
  const auto fournisseur = Version::Services.FournisseurVersion;
  Version::Services.FournisseurVersion = [](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); };
  C::OrdonnerColonnesConseil({"ColListeConseilPresident", "ColListeConseilClasse"});
  std::ostringstream o;
  ASSERT_TRUE(WinParametreUtilisateur::EcrireParametresUtilisateur(o));
  const std::string fichier = o.str();
  EXPECT_NE(fichier.find(Section()), std::string::npos);
  // The defaults, then the file read.
  C::TitrerColonnesConseil();
  C::ReinitialiserColonnesConseil();
  std::istringstream i(fichier);
  ASSERT_TRUE(WinParametreUtilisateur::LireParametresUtilisateur(&i));
  EXPECT_EQ(Noms(C::ColonnesConseilOffertes(true)),
            (std::vector<std::string>{"ColListeConseilPresident", "ColListeConseilClasse"}));
  // A base without ".CFG" (and the login's reset) gives the defaults.
  ASSERT_TRUE(WinParametreUtilisateur::LireParametresUtilisateur(nullptr));
  EXPECT_EQ(Noms(C::ColonnesConseilOffertes(true)), OrdreCatalogue());
  Version::Services.FournisseurVersion = fournisseur;
}

TEST(ColonnesConseil, TheOrganiserOrderGivesRanksPrintedFirst) {
  C::OrdonnerColonnesConseil({"ColListeConseilProfPrincipal", "ColListeConseilDate",
                              "ColListeConseilProfPrincipal", "ColListeConseilInconnue"});
  EXPECT_EQ(Noms(C::ColonnesConseilOffertes(true)),
            (std::vector<std::string>{"ColListeConseilProfPrincipal", "ColListeConseilDate"}));
  std::vector<std::string> reste = OrdreCatalogue();
  std::erase(reste, "ColListeConseilProfPrincipal");
  std::erase(reste, "ColListeConseilDate");
  EXPECT_EQ(Noms(C::ColonnesConseilOffertes(false)), reste);
  std::vector<std::int32_t> rangs;
  for (const TColonneConseil& c : C::ColonnesConseilParRang()) rangs.push_back(c.Rang);
  EXPECT_EQ(rangs, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // Sorting on the main-teacher column records its catalogue index.
  EXPECT_EQ(C::IndiceColonneConseil("ColListeConseilProfPrincipal"), 9);
  EXPECT_EQ(C::IndiceColonneConseil("ColListeConseilAutre"), 0);
}

// The page of the frame's examples: 197 mm wide in portrait, 284 high.
WinImpListeColonneImpression::TPage PageA4(bool portrait) {
  WinImpListeColonneImpression::TPage p;
  p.Largeur = portrait ? 210 : 297;
  p.Longueur = portrait ? 297 : 210;
  p.MargeGauche = p.MargeDroite = p.MargeHaut = p.MargeBas = 6.5;
  return p;
}

std::vector<std::string> NomsDe(const std::vector<std::uint32_t>& numeros) {
  std::vector<std::string> n;
  for (const std::uint32_t k : numeros) n.push_back(C::MagasinColonnesConseil().Nom(k));
  return n;
}

TEST(ColonnesConseil, ADraggedColumnMovesInThePrintedColumnsAndTheTransferPanel) {
  C::OrdonnerColonnesConseil({"ColListeConseilClasse", "ColListeConseilPresident",
                              "ColListeConseilDate"});
  const std::vector<std::string> disponibles = NomsDe(C::ContenuTransfertConseil().Disponibles);
  // The user drags the date before the class in the organiser.
  C::EnregistrerOrdreColonnesConseil({"ColListeConseilDate", "ColListeConseilClasse",
                                      "ColListeConseilPresident"});
  const std::vector<std::string> ordre{"ColListeConseilDate", "ColListeConseilClasse",
                                       "ColListeConseilPresident"};
  std::vector<std::string> organiseur;
  for (const auto& c : C::ColonnesOrganiseurConseil()) organiseur.push_back(c.Nom);
  EXPECT_EQ(organiseur, ordre);
  EXPECT_EQ(NomsDe(C::ContenuTransfertConseil().Imprimees), ordre);
  EXPECT_EQ(NomsDe(C::ContenuTransfertConseil().Disponibles), disponibles);
  std::vector<std::int32_t> rangs;
  for (const TColonneConseil& c : C::ColonnesConseilParRang()) rangs.push_back(c.Rang);
  EXPECT_EQ(rangs, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // The page band takes them in that order, each F x its pixels wide.
  namespace LC = WinImpListeColonneImpression;
  LC::CalculerLargeursImprimables(PageA4(true), true);
  const auto bande = LC::ColonnesBande(C::MagasinColonnesConseil(), PageA4(true), true, {});
  ASSERT_EQ(bande.size(), 3u);
  EXPECT_EQ(bande[0].Nom, "ColListeConseilDate");
  EXPECT_DOUBLE_EQ(bande[0].Largeur, 80 * LC::FacteurLargeurPapier(PageA4(true), true));
  EXPECT_EQ(bande[2].Nom, "ColListeConseilPresident");
}

TEST(ColonnesConseil, ATypedWidthLastsWhileTheProgramRunsAndTheDefaultComesBackAfterARestart) {
  const auto largeur = [](const char* nom) {
    TColonneConseil c{};
    EXPECT_TRUE(C::ChercherColonneConseil(nom, c));
    return c.Largeur;
  };
  C::InitialiserMemoireLargeursConseil(PageA4(true), true);
  // 48 mm on the gauge of 417 pixels for 197 mm: Round(48 x 417 / 197) - 1.
  ASSERT_TRUE(C::SaisirLargeurColonneConseil("ColListeConseilClasse", std::string("4 8"),
                                             PageA4(true), true));
  EXPECT_EQ(largeur("ColListeConseilClasse"), 101);
  // A column resized while no base holds councils is left alone.
  C::EnregistrerLargeurColonneConseil("ColListeConseilSalle", 70, PageA4(true), true);
  EXPECT_EQ(largeur("ColListeConseilSalle"), 100);
  // Landscape gives the same millimetres on a gauge standing for 284 mm,
  // and portrait the user's widths again.
  C::PasserEnPaysageConseil(PageA4(false), false);
  EXPECT_EQ(largeur("ColListeConseilClasse"), 101 * 197 / 284);
  C::PasserEnPortraitConseil(PageA4(true), true);
  EXPECT_EQ(largeur("ColListeConseilClasse"), 101);
  EXPECT_EQ(largeur("ColListeConseilSalle"), 100);
  // A cancelled entry snaps to the whole millimetre shown: 48 mm, 101 pixels.
  ASSERT_TRUE(C::SaisirLargeurColonneConseil("ColListeConseilSalle", std::nullopt, PageA4(true), true));
  EXPECT_EQ(largeur("ColListeConseilSalle"), 101);
  C::EnregistrerOrdreColonnesConseil({"ColListeConseilSalle", "ColListeConseilClasse"});
  const std::string section = Section();
  // The program starts again and reads its settings file: the order comes
  // back, the widths are the defaults.
  C::CreerColonnesConseil();
  C::CreerColonnesConseilParDefaut();
  C::TitrerColonnesConseil();
  ASSERT_TRUE(Lire(section));
  EXPECT_EQ(largeur("ColListeConseilClasse"), 100);
  EXPECT_EQ(largeur("ColListeConseilSalle"), 100);
  const std::vector<std::string> imprimees = Noms(C::ColonnesConseilOffertes(true));
  ASSERT_GE(imprimees.size(), 2u);
  EXPECT_EQ(imprimees[0], "ColListeConseilSalle");
  EXPECT_EQ(imprimees[1], "ColListeConseilClasse");
}

TEST(ColonnesConseil, TitlesAreTheKeysTextsCutToTwentyAndShortTitlesFallBack) {
  for (std::uint8_t i = 0; i < C::NombreColonnes; ++i) {
    SCOPED_TRACE(C::Catalogue[i].Nom);
    TColonneConseil c{};
    ASSERT_TRUE(C::ChercherColonneConseil(C::Catalogue[i].Nom, c));
    EXPECT_FALSE(c.TitreLong.str().empty());
    EXPECT_EQ(c.TitreLong.str(), C::TitreLong(i).substr(0, 20));
    EXPECT_FALSE(C::TitreCourt(i).empty());
  }
  EXPECT_EQ(C::TitreCourt(C::ColHeure), C::TitreLong(C::ColHeure));
  EXPECT_EQ(C::TitreLong(C::ColProfPrincipal), "Professeur principal");
}

TEST(ColonnesConseil, OptionsOutsideTheirRangesTakeTheirDefaults) {
  struct Cas {
    const char* quoi;
    TOptionsConseils lu;
    TOptionsConseils attendu;
  };
  const auto avec = [](auto modifier) {
    TOptionsConseils o;
    modifier(o);
    return o;
  };
  TOptionsConseils zeros{};
  zeros.ChoixImpression = 0;
  zeros.UneListeParProf = false;
  zeros.NombrePresidentsParPage = 0;
  zeros.ImprimerMatieres = false;
  zeros.ColonneTri = 0;
  zeros.DateChiffree = false;
  zeros.DateAvecJour = false;
  zeros.FormatNomProfesseur = 0;
  TOptionsConseils zerosValides = zeros;
  zerosValides.NombrePresidentsParPage = 6;
  zerosValides.FormatNomProfesseur = 9;
  const Cas cas[] = {
      {"a zero-filled record", zeros, zerosValides},
      {"11 presidents", avec([](auto& o) { o.NombrePresidentsParPage = 11; }), TOptionsConseils{}},
      {"-3 presidents", avec([](auto& o) { o.NombrePresidentsParPage = -3; }), TOptionsConseils{}},
      {"10 presidents", avec([](auto& o) { o.NombrePresidentsParPage = 10; }),
       avec([](auto& o) { o.NombrePresidentsParPage = 10; })},
      {"layout 3", avec([](auto& o) { o.ChoixImpression = 3; }), TOptionsConseils{}},
      {"layout 2", avec([](auto& o) { o.ChoixImpression = 2; }),
       avec([](auto& o) { o.ChoixImpression = 2; })},
      {"sort column 10", avec([](auto& o) { o.ColonneTri = 10; }), TOptionsConseils{}},
      {"sort column 9", avec([](auto& o) { o.ColonneTri = 9; }),
       avec([](auto& o) { o.ColonneTri = 9; })},
      {"name form 8", avec([](auto& o) { o.FormatNomProfesseur = 8; }), TOptionsConseils{}},
      {"name form 6", avec([](auto& o) { o.FormatNomProfesseur = 6; }),
       avec([](auto& o) { o.FormatNomProfesseur = 6; })},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    const TOptionsConseils o = C::OptionsValides(k.lu);
    EXPECT_EQ(o.ChoixImpression, k.attendu.ChoixImpression);
    EXPECT_EQ(o.NombrePresidentsParPage, k.attendu.NombrePresidentsParPage);
    EXPECT_EQ(o.ColonneTri, k.attendu.ColonneTri);
    EXPECT_EQ(o.FormatNomProfesseur, k.attendu.FormatNomProfesseur);
    EXPECT_EQ(o.UneListeParProf, k.attendu.UneListeParProf);
    EXPECT_EQ(o.ImprimerMatieres, k.attendu.ImprimerMatieres);
    EXPECT_EQ(o.DateChiffree, k.attendu.DateChiffree);
  }
}

}  // namespace
}  // namespace zem::tests
