// The print of the courses not ensured: its column set kept in the user's
// settings (ranks and printed flags back after a restart, titles always from
// their keys, short or strange sections), the columns offered and printed
// (sites, black and white), and the lines built from the summary's shown
// rows with the column titles at the top of every page.

#include <sstream>

#include "features/absences/AbsencesDeTest.h"
#include "features/absences/WinAssure.h"
#include "features/absences/WinImpAbsencesCoursNonAssures.h"
#include "features/absences/WinResumeAbsence.h"
#include "framework/Traduction.h"
#include "framework/XeConstantes.h"
#include "store/OctetsFichier.h"

namespace zem::tests {
namespace {

namespace R = WinResumeAbsence;
namespace I = WinImpAbsencesCoursNonAssures;

std::vector<std::string> Noms(const std::vector<TColonneImpressionAbsence*>& v) {
  std::vector<std::string> n;
  for (const TColonneImpressionAbsence* c : v) n.push_back(c->Nom);
  return n;
}

std::string Section() {
  std::ostringstream o;
  EXPECT_TRUE(I::EcrireColonnes(o));
  return o.str();
}

// Where record k starts: each block of the settings file has its size first.
constexpr std::size_t Enr(std::size_t k) { return 8 + 68 * k + 4; }

bool Lire(const std::string& octets) {
  std::istringstream i(octets);
  return I::LireColonnes(i);
}

// The titles the lists' unit gives in the program (not linked here).
const Traduction::TTexte TextesDesListes[] = {
    {"WinColonDureeLong", "Durée"},      {"WinColonDureeCourt", "Durée"},
    {"WinColonCouleurLong", "Couleur"},  {"WinColonCouleurCourt", "Coul."},
    {"WinColonProfLong", "Professeurs"}, {"WinColonProfCourt", "Prof."},
    {"WinColonMatiereLong", "Matière"},  {"WinColonMatiereCourt", "Mat."},
    {"WinColonClasseLong", "Classes"},   {"WinColonClasseCourt", "Cl."},
    {"WinColonSiteLong", "Site"},        {"WinColonSiteCourt", "Site"},
    {"WinColonStaLong", "Statut"},       {"WinConstProfesseur", "Professeur"},
};

class ImpressionCoursNonAssures : public Absen {
 protected:
  void SetUp() override {
    Absen::SetUp();
    Traduction::AjouterTextes(TextesDesListes);
    R::Initialiser();
    WinAssure::Initialiser();
    I::Initialiser();
    const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    WA::DateDebutAbsences = infos.DateDebutAnnee;
    WA::DateFinAbsences = infos.DateFinAnnee;
  }
  void TearDown() override {
    I::Finaliser();
    R::Vider();
    R::ModeAffichage = 0;
    Absen::TearDown();
  }
};

TEST_F(ImpressionCoursNonAssures, TheChosenOrderAndPrintedFlagsComeBackFromTheSettings) {
  // The reason first, the month removed.
  std::vector<std::string> imprimees = Noms(I::ParRang(true));
  imprimees.erase(imprimees.begin());
  imprimees.insert(imprimees.begin(), "ColAbsMotif");
  imprimees.erase(std::find(imprimees.begin() + 1, imprimees.end(), "ColAbsMotif"));
  I::AppliquerChoix(imprimees, {"ColAbsMois"});
  const std::string octets = Section();
  // A count, then 13 records of 64 bytes in name order, each a block.
  ASSERT_EQ(octets.size(), Enr(13) - 4);
  const auto* b = reinterpret_cast<const std::uint8_t*>(octets.data());
  EXPECT_EQ(OctetsFichier::Lire32(b + 4), 13u);
  EXPECT_EQ(OctetsFichier::Lire32(b + 8), 64u);
  EXPECT_EQ(OctetsFichier::LireTexte<30>(b + Enr(0)).str(), "ColAbsClasse");
  EXPECT_EQ(OctetsFichier::LireTexte<30>(b + Enr(8)).str(), "ColAbsMotif");
  // Classe Couleur Date Debut Duree Jour Matiere Mois, then Motif.
  const std::uint8_t* motif = b + Enr(8);
  EXPECT_EQ(motif[31], I::OptionImprimee | I::OptionDisponible);
  EXPECT_EQ(OctetsFichier::Lire32(motif + 56), 1u);
  EXPECT_EQ(OctetsFichier::Lire32(motif + 60), 35u);
  EXPECT_EQ(OctetsFichier::LireTexte<20>(motif + 32).str(), Traduction::Traduire("FicrsabsMotif"));

  // A restart: the defaults, then the section read.
  I::ReinitialiserColonnes();
  ASSERT_TRUE(Lire(octets));
  EXPECT_EQ(Noms(I::ParRang(true)), imprimees);
  EXPECT_EQ(Noms(I::ParRang(false)), std::vector<std::string>{"ColAbsMois"});
}

TEST_F(ImpressionCoursNonAssures, TitlesComeFromTheirKeysAfterAReadToo) {
  std::string octets = Section();
  // A file whose titles are empty, read over columns that lost theirs.
  for (std::size_t k = 0; k < 13; ++k) octets[Enr(k) + 32] = 0;
  for (TColonneImpressionAbsence& c : I::Colonnes()) c.Titre.clear();
  ASSERT_TRUE(Lire(octets));
  for (const TColonneImpressionAbsence& c : I::Colonnes()) {
    SCOPED_TRACE(c.Nom);
    EXPECT_FALSE(c.Titre.empty());
    EXPECT_EQ(c.Titre, I::TitreLong(c));
    EXPECT_LE(c.Titre.size(), 20u);
    EXPECT_FALSE(I::TitreCourt(c).empty());
  }
  EXPECT_EQ(I::Colonne("ColAbsMotif")->Titre, Traduction::Traduire("FicrsabsMotif"));
}

TEST_F(ImpressionCoursNonAssures, ShortOrStrangeSectionsAreRefusedOrCleaned) {
  const std::string bon = Section();
  struct Cas {
    const char* quoi;
    std::string octets;
    bool lu;
  };
  std::string negatif = bon;
  negatif[7] = '\xFF';
  std::string inconnu = bon;
  inconnu[Enr(0) + 1] = 'X';  // "XolAbsClasse": ignored
  inconnu[Enr(0) + 56] = 99;
  for (const Cas& k : {Cas{"short", bon.substr(0, Enr(3) + 10), false},
                       Cas{"no count", bon.substr(0, 2), false}, Cas{"negative count", negatif, false},
                       Cas{"unknown name", inconnu, true}}) {
    SCOPED_TRACE(k.quoi);
    I::ReinitialiserColonnes();
    EXPECT_EQ(Lire(k.octets), k.lu);
  }
  // The unknown record left the class column where it was.
  EXPECT_EQ(I::Colonne("ColAbsClasse")->Rang, 9);
  // Duplicate ranks still give one order, 1 to 13.
  std::string double_ = bon;
  for (std::size_t k = 0; k < 13; ++k) double_[Enr(k) + 56] = 1;
  ASSERT_TRUE(Lire(double_));
  std::vector<std::int32_t> rangs;
  for (const TColonneImpressionAbsence& c : I::Colonnes()) rangs.push_back(c.Rang);
  std::sort(rangs.begin(), rangs.end());
  for (std::int32_t r = 1; r <= 13; ++r) EXPECT_EQ(rangs[static_cast<std::size_t>(r - 1)], r);
}

TEST_F(ImpressionCoursNonAssures, SitesAndBlackAndWhiteChooseTheColumnsPrinted) {
  const auto imprimees = [](bool nb) {
    std::vector<std::string> n;
    for (const TColonneImpressionAbsence* c : I::ColonnesImprimees(nb)) n.push_back(c->Nom);
    return n;
  };
  const auto contient = [](const std::vector<std::string>& v, const char* nom) {
    return std::find(v.begin(), v.end(), nom) != v.end();
  };
  I::DefinirDisponibilites(false);
  EXPECT_FALSE(contient(Noms(I::ParRang(true)), "ColAbsSite"));
  EXPECT_FALSE(contient(Noms(I::ParRang(false)), "ColAbsSite"));
  EXPECT_FALSE(contient(imprimees(false), "ColAbsSite"));
  EXPECT_TRUE(contient(imprimees(false), "ColAbsCouleur"));
  EXPECT_FALSE(contient(imprimees(true), "ColAbsCouleur"));
  // A choice made without sites ranks the site column last.
  I::AppliquerChoix(Noms(I::ParRang(true)), {});
  EXPECT_EQ(I::Colonne("ColAbsSite")->Rang, 13);
  I::DefinirDisponibilites(true);
  EXPECT_TRUE(contient(imprimees(false), "ColAbsSite"));
}

TEST_F(ImpressionCoursNonAssures, LinesFollowTheSummaryWithTitlesAtTheTopOfEveryPage) {
  for (std::int32_t p : {1, 2, 3, 4}) Cours({dupont_}, p, 1);
  Cours({martin_}, Mardi, 1);
  for (int semaine : {3, 4}) {
    Absence(dupont_, WA::PlaceAbsenceDePlaceGrille(0, semaine), WA::PlaceAbsenceDePlaceGrille(9, semaine));
    Absence(martin_, WA::PlaceAbsenceDePlaceGrille(Mardi, semaine),
            WA::PlaceAbsenceDePlaceGrille(Mardi + 9, semaine));
  }
  R::ColonneTri1() = "ColNomProf";
  R::ColonneTri2() = "ColMois";
  R::ModeAffichage = 0;
  R::CalculerResume();
  const std::size_t lignesResume = R::Ordre().size();
  ASSERT_GT(lignesResume, 8u);
  const TJeuxCouleurs jeu = XeConstantes::JeuCouleurs(0);
  TLignesImpressionAbsence lignes(4);
  EXPECT_EQ(I::ConstruireLignes(lignes, jeu), lignesResume);
  // One title line per page of 4, none after the last row.
  const std::uint32_t n = lignes.Nombre();
  EXPECT_EQ(n, lignesResume + (lignesResume + 2) / 3);
  for (std::uint32_t k = 1; k <= n; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(lignes[k].Numero, static_cast<std::int32_t>(k));
    EXPECT_EQ(lignes[k].Genre, k % 4 == 1 ? 0 : 1);
  }
  EXPECT_EQ(lignes[n].Genre, 1);
  EXPECT_EQ(lignes[1].Professeur, Traduction::Traduire("WinConstProfesseur"));
  // The total: bold, white on colour 5, its duration only.
  const TLigneImpressionAbsence& total = lignes[2];
  EXPECT_TRUE(total.Gras);
  EXPECT_EQ(total.CouleurFond, static_cast<std::uint32_t>(jeu.Couleurs[5]));
  EXPECT_EQ(total.CouleurTexte, 0xFFFFFFu);
  EXPECT_TRUE(total.Professeur.empty());
  EXPECT_FALSE(total.Duree.empty());
  // The first cumul: its teacher only; the second: its month only.
  const TLigneImpressionAbsence& cumul1 = lignes[3];
  EXPECT_EQ(cumul1.CouleurFond, static_cast<std::uint32_t>(jeu.Couleurs[4]));
  EXPECT_FALSE(cumul1.Professeur.empty());
  EXPECT_TRUE(cumul1.Mois.empty());
  const TLigneImpressionAbsence& cumul2 = lignes[4];
  EXPECT_EQ(cumul2.CouleurFond, static_cast<std::uint32_t>(jeu.Couleurs[2]));
  EXPECT_FALSE(cumul2.Mois.empty());
  EXPECT_TRUE(cumul2.Professeur.empty());
  // A detail row: every text, the reason's status as a mark and its square.
  const TLigneImpressionAbsence& detail = lignes[6];
  EXPECT_FALSE(detail.Gras);
  EXPECT_FALSE(detail.Date.empty());
  EXPECT_EQ(detail.Motif, "Maladie");
  EXPECT_FALSE(detail.Statut.empty());
  EXPECT_TRUE(detail.AvecImageStatut);
  EXPECT_TRUE(detail.AvecCarreMotif);
  EXPECT_FALSE(detail.AvecIcone);
  // Nothing shown, nothing built.
  R::Vider();
  TLignesImpressionAbsence vide(4);
  EXPECT_EQ(I::ConstruireLignes(vide, jeu), 0u);
  EXPECT_TRUE(vide.Vide());
}

}  // namespace
}  // namespace zem::tests
