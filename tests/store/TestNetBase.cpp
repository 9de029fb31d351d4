// The base file and the table registry: the file's layout byte for byte,
// reading back, the reserve of free slots, saving over a base, and reading
// files that do not hold together.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "TablesDeTest.h"
#include "framework/Associations.h"
#include "framework/Exceptions.h"
#include "framework/Format.h"
#include "framework/TexteLocale.h"
#include "store/FluxFichier.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/OctetsFichier.h"
#include "store/Utilisateur.h"
#include "store/UtilitaireXML.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

using Octets = std::vector<std::uint8_t>;

// Neither this helper nor Ecrire32 checks its offset: the caller must see that p + 4 stays within
// the vector.
std::uint32_t Lire32(const Octets& o, std::size_t p) { return OctetsFichier::Lire32(o.data() + p); }
void Ecrire32(Octets& o, std::size_t p, std::uint32_t v) {
  OctetsFichier::Ecrire32(o.data() + p, v);
}

// The header of every file written by these tests: "ZEM" 12.0.9.2.
void EnteteTest(std::span<std::uint8_t, NetBase::TailleEntete> entete) {
  // The name is a length byte followed by its characters, in a field of 256 bytes, and the four
  // version numbers come after it. The header starts at 20 in the file, so the number written at
  // 256 is found at 276. The table count, at 272 in the header, is not set here: the save has to
  // fill it in.
  entete[0] = 3;
  std::memcpy(entete.data() + 1, "ZEM", 3);
  OctetsFichier::Ecrire32(entete.data() + 256, 12);
  OctetsFichier::Ecrire32(entete.data() + 260, 0);
  OctetsFichier::Ecrire32(entete.data() + 264, 9);
  OctetsFichier::Ecrire32(entete.data() + 268, 2);
}

class BaseFichier : public ::testing::Test {
 protected:
  // These settings are static and outlive a test, so they are put back before the base is built. A
  // creation flag left on by an earlier test, for instance, would let a missing file be created
  // where a test expects a failure.
  void SetUp() override {
    Utilisateur::SuperviseurConnecte = 0;
    NetBases::CreationNouvelleBase = false;
    NetBase::Services.NotificationPertes = nullptr;
    Installer(NouvelleBaseTest());
  }
  // The loss callback can hold references to locals of the test that has just ended, as in
  // RefusedRecordsAreCountedAndReported, so it is cleared before the next test can read a file.
  void TearDown() override {
    NetBase::Services.NotificationPertes = nullptr;
    LibererBasesTest();
  }

  // The hooks of a base of these tests: the header, and 4 bytes of extra data.
  void Installer(TNetBase& base) {
    base.SurRemplirEntete = &EnteteTest;
    // The 4 bytes written here lie between the header and the table headers: the prefix gives
    // their size as E, and they move the first table header from 296 to 300.
    base.EcrivainDonnees = [](TFluxFichier& flux, std::int32_t) {
      flux.Ecrire("PARA", 4);
      return true;
    };
    // The size comes from the file, so the string is resized before the read fills it. The hook
    // captures the fixture and must not run once the fixture is destroyed.
    base.LecteurDonnees = [this](TFluxFichier& flux, std::uint32_t taille) {
      donneesLues_.assign(taille, '\0');
      return flux.Lire(donneesLues_.data(), taille);
    };
  }

  // Slot 0 is looked up at each call, so after Relire this gives the base that has just been read,
  // along with its failure message.
  TNetBase& Base() { return *NetBase::Bases[0]; }

  // The base of the golden file: classes 6A and 5B, Alice in 6A, Bruno in none.
  void Remplir() {
    // The default record "(aucune)" already holds Ident 1, so 6A gets 2 and 5B gets 3. The order
    // of these calls fixes the Idents and the slots that the golden file expects; a class of 0
    // means no class.
    const std::uint32_t sixiemeA = AjouterClasse("6A");
    AjouterClasse("5B");
    AjouterEleve("Alice", sixiemeA);
    AjouterEleve("Bruno", 0);
  }

  // A fresh base (new stores, defaults only) reading a file.
  bool Relire(const std::string& nom) {
    // The hooks are installed before Charger because the extra data is read during the load. The
    // result is Charger's own, so a test can expect a refusal and then ask Base() for the reason.
    TNetBase& base = NouvelleBaseTest(true, false);
    Installer(base);
    return base.Charger(nom);
  }

  std::string Fichier(const std::string& nom) const { return dossier_.fichier(nom); }

  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  std::string donneesLues_;
};

// The expected values fit one rule: n + 2 rounded up to a multiple of a step that grows with the
// table, 5, 10, 20, 50 then 100. So 3 gives 5, 4 gives 6 and then 10, 499 gives 501 and then 520,
// and 1099 gives 1101 and then 1200.
TEST(Reserve, StepsGrowWithTheTable) {
  struct Cas {
    std::uint32_t n, emplacements;
  };
  const Cas cas[] = {{0, 5},     {3, 5},      {4, 10},      {23, 25},     {24, 30},
                     {25, 30},   {30, 40},    {69, 80},     {70, 80},     {499, 520},
                     {500, 550}, {999, 1050}, {1000, 1100}, {1099, 1200}, {100000, 100100}};
  for (const Cas& c : cas) EXPECT_EQ(NetBase::NombreEmplacements(c.n), c.emplacements) << c.n;
  // Whatever the step, a saved table keeps at least two free slots. The loop would catch a
  // boundary between two steps where the rounding forgets them.
  for (std::uint32_t n = 0; n < 5000; ++n) EXPECT_GE(NetBase::NombreEmplacements(n), n + 2) << n;
}

// The golden file, written independently of the program, field by field.
TEST_F(BaseFichier, GoldenFileFieldByField) {
  const Octets o = LireOctets((DossierDonnees() / "store" / "PetiteBase.ZEM").string());
  // The size is the sum of the parts: prefix 20, header 276, extra data 4, two table headers of
  // 208, a CLASSE chunk of 88 and an ELEVE chunk of 168. The test stops here if it differs, since
  // the reads below use fixed offsets.
  ASSERT_EQ(o.size(), 972u);
  struct Champ {
    std::size_t Offset;
    std::uint32_t Valeur;
    const char* Quoi;
  };
  // The slot of record i, counted from 0, is at chunk + 8 + i * S, the 8 bytes being the chunk's
  // length and the offset of the next chunk. Bruno is thus at 804 + 8 + 32 = 844. His class is 25
  // bytes into the record, an offset that is not a multiple of 4, so it has to be read bytewise.
  const Champ champs[] = {
      {0, 0xBDED, "magic (16 bits, with the 2 free bytes)"},
      {4, 276, "H"},
      {8, 4, "E"},
      {12, 208, "T"},
      {16, 8, "C"},
      {276, 12, "Version"},
      {280, 0, "SousVersion"},
      {284, 9, "Release"},
      {288, 2, "SousRelease"},
      {292, 2, "N"},
      {300 + 132, 16, "CLASSE S"},
      {300 + 136, 716, "CLASSE first"},
      {300 + 140, 716, "CLASSE last"},
      {300 + 144, 3, "CLASSE counter"},
      {508 + 132, 32, "ELEVE S"},
      {508 + 136, 804, "ELEVE first"},
      {508 + 140, 804, "ELEVE last"},
      {508 + 144, 2, "ELEVE counter"},
      {716, 8 + 5 * 16, "CLASSE chunk length"},
      {720, 0, "CLASSE next"},
      {724, 1, "(aucune) Ident"},
      {740, 2, "6A Ident"},
      {756, 3, "5B Ident"},
      {804, 8 + 5 * 32, "ELEVE chunk length"},
      {808, 0, "ELEVE next"},
      {812, 1, "Alice Ident"},
      {812 + 25, 2, "Alice's class Ident"},
      {844, 2, "Bruno Ident"},
      {844 + 25, 0, "Bruno has no class"},
  };
  for (const Champ& c : champs) EXPECT_EQ(Lire32(o, c.Offset), c.Valeur) << c.Quoi;
  EXPECT_EQ(std::string(o.begin() + 20, o.begin() + 24), "\x03ZEM");
  EXPECT_EQ(std::string(o.begin() + 296, o.begin() + 300), "PARA");
  // The length byte stands in a literal of its own because C is a hexadecimal digit: written in
  // one piece, the escape would take it in and the name would lose its first letter. The same
  // holds for "6A" and "Alice" further on.
  EXPECT_EQ(std::string(o.begin() + 300, o.begin() + 307),
            "\x06"
            "CLASSE");
  EXPECT_EQ(std::string(o.begin() + 744, o.begin() + 747),
            "\x02"
            "6A");
  // Three of the five CLASSE slots are used, so the free ones run from 724 + 3 * 16 = 772 to the
  // end of the chunk at 804. For ELEVE, two of five are used and the free ones start at 812 + 2 *
  // 32 = 876.
  for (std::size_t p = 772; p < 804; ++p) EXPECT_EQ(o[p], 0xFF) << "free CLASSE slots";
  for (std::size_t p = 876; p < 972; ++p) EXPECT_EQ(o[p], 0xFF) << "free ELEVE slots";

  // The program writes exactly this file and reads it back.
  Remplir();
  ASSERT_TRUE(Base().Enregistrer(Fichier("Base.ZEM"), false));
  // Comparing whole files also covers the bytes that no field above names, such as the padding of
  // names and headers: a byte left uninitialised by the save would show up here.
  EXPECT_EQ(LireOctets(Fichier("Base.ZEM")), o);
  ASSERT_TRUE(Relire((DossierDonnees() / "store" / "PetiteBase.ZEM").string()));
  EXPECT_EQ(donneesLues_, "PARA");
  EXPECT_EQ(ContenuClasses(), (std::vector<std::string>{"1:(aucune)", "2:6A", "3:5B"}));
  EXPECT_EQ(ContenuEleves(), (std::vector<std::string>{"1:Alice->6A", "2:Bruno->"}));
  EXPECT_EQ(Version::VersionBase.Version, 12u);
  EXPECT_EQ(Version::VersionBase.Nom.str(), "ZEM");
}

TEST_F(BaseFichier, WrittenReadAndWrittenAgainByteIdentical) {
  Remplir();
  // The class Idents go round 1, 2 and 3, so the references cover the default record as well as
  // the two added classes.
  for (int i = 0; i < 30; ++i) AjouterEleve("Eleve" + std::to_string(i), i % 3 + 1);
  ASSERT_TRUE(Base().Enregistrer(Fichier("A.ZEM"), false));
  const auto classes = ContenuClasses();
  const auto eleves = ContenuEleves();
  ASSERT_TRUE(Relire(Fichier("A.ZEM")));
  EXPECT_EQ(ContenuClasses(), classes);
  EXPECT_EQ(ContenuEleves(), eleves);
  ASSERT_TRUE(Base().Enregistrer(Fichier("B.ZEM"), false));
  // The second save starts from what was read, so equality shows that the read kept the order, the
  // Idents, the counters and the extra data, and that the reserve is computed again to the same
  // size.
  EXPECT_EQ(LireOctets(Fichier("B.ZEM")), LireOctets(Fichier("A.ZEM")));
  // Records know where they lie in the file they were read from.
  TEleveTest* e = Eleves[0];
  ASSERT_TRUE(Xi::AllerA(e, 1));
  // CLASSE still has three records and five slots, so ELEVE's chunk stays at 804 and its first
  // record at 812, although ELEVE itself has grown to 32 records.
  EXPECT_EQ(e->Position, 812);
}

TEST_F(BaseFichier, EmptyAndSmallTablesGetTheirReserve) {
  // CLASSE holds its default record only; ELEVE is empty, then holds 4 records.
  ASSERT_TRUE(Base().Enregistrer(Fichier("Vide.ZEM"), false));
  Octets o = LireOctets(Fichier("Vide.ZEM"));
  const std::uint32_t blocEleves = Lire32(o, 508 + 136);
  // A table without records still gets a chunk, of five free slots, rather than a null offset.
  EXPECT_EQ(Lire32(o, blocEleves), 8u + 5 * 32);
  for (std::size_t p = blocEleves + 8; p < blocEleves + 8 + 5 * 32; ++p) ASSERT_EQ(o[p], 0xFF);
  ASSERT_TRUE(Relire(Fichier("Vide.ZEM")));
  EXPECT_TRUE(ContenuEleves().empty());
  // Reading a chunk notes the file offset of its free slots. The list is numbered from 1 and
  // follows the order of the file, hence i + 1 against a slot computed from i.
  const TListeNumeros& libres = Base().TableParNom("ELEVE")->EmplacementsLibres();
  ASSERT_EQ(libres.Nombre, 5u);
  for (std::uint32_t i = 0; i < 5; ++i) EXPECT_EQ(libres.Valeur(i + 1), blocEleves + 8 + i * 32);

  for (int i = 0; i < 4; ++i) AjouterEleve("E" + std::to_string(i), 0);
  ASSERT_TRUE(Base().Enregistrer(Fichier("Quatre.ZEM"), false));
  o = LireOctets(Fichier("Quatre.ZEM"));
  const std::uint32_t bloc = Lire32(o, 508 + 136);
  // Four records need 4 + 2 = 6 slots, rounded up to 10, which leaves 6 free. The free list is
  // checked without reading the file again, so the save itself must bring it up to date.
  EXPECT_EQ(Lire32(o, bloc), 8u + 10 * 32);
  EXPECT_EQ(Base().TableParNom("ELEVE")->EmplacementsLibres().Nombre, 6u);
  // ELEVE is the last table and has a single chunk, so the file must end exactly where that chunk
  // does.
  EXPECT_EQ(o.size(), bloc + 8u + 10 * 32);
}

TEST_F(BaseFichier, DeclarationRegistersOnceAndResetsOnRedeclaration) {
  TNetBase& base = Base();
  EXPECT_EQ(base.NombreTables(), 2);
  TNetXi* eleve = base.TableParNom("eleve");
  ASSERT_NE(eleve, nullptr);
  EXPECT_EQ(base.Table(2), eleve);
  // Tables are numbered from 1: with two declared, both 0 and 3 are out of range and answer null.
  EXPECT_EQ(base.Table(3), nullptr);
  EXPECT_EQ(base.Table(0), nullptr);
  eleve->ModesDeFusion.Inclure(0);
  eleve->DefinirNumeroEmplacement(7);
  // Declared again under another case: the same entry, its callbacks cleared,
  // its merge phases kept.
  std::uint8_t tampon[40];
  TEleveTest* h = nullptr;
  // The entry now refers to two locals of this test, which is why the fixture's tables are
  // declared again before it ends.
  TNetXi* encore = base.DeclarerTable(tampon, &h, 40, "Eleve");
  EXPECT_EQ(encore, eleve);
  EXPECT_EQ(base.NombreTables(), 2);
  EXPECT_FALSE(encore->SurLire);
  EXPECT_FALSE(encore->SurCreerStock);
  EXPECT_EQ(encore->NumeroEmplacement(), 0u);
  EXPECT_TRUE(encore->ModesDeFusion.Contient(0));
  EXPECT_TRUE(encore->ModesDeFusion.Contient(3));
  EXPECT_EQ(encore->TailleDeclaree(), 40u);
  EXPECT_EQ(encore->Handle(), nullptr);
  // An empty name becomes the table's number; a long one is cut to 128.
  EXPECT_EQ(base.DeclarerTable(tampon, &h, 4, "")->Nom(), "3");
  const std::string longNom(200, 'X');
  EXPECT_EQ(base.DeclarerTable(tampon, &h, 4, longNom)->Nom().size(), 128u);
  // The name searched for is cut to 128 characters as the declared one was; without that, the 200
  // characters would not match the stored name.
  EXPECT_EQ(base.TableParNom(longNom), base.Table(4));
  EXPECT_EQ(base.IndiceDansBases(), 0);
  TNetBase seule(".ZEM");
  // A base that stands in no slot of NetBase::Bases answers -1, which cannot be mistaken for slot
  // 0.
  EXPECT_EQ(seule.IndiceDansBases(), -1);
  DeclarerTablesTest(base);  // the tables of the fixture again
}

TEST_F(BaseFichier, OtherMarksAreNotBasesOfThisFormat) {
  Remplir();
  ASSERT_TRUE(Base().Enregistrer(Fichier("Bonne.ZEM"), false));
  // Just the two bytes of the mark are changed, so nothing else can cause the refusal. 0xBDEE
  // differs from the right mark, 0xBDED, by one, which shows that the comparison is exact.
  for (std::uint16_t marque : {std::uint16_t{0xFFFF}, std::uint16_t{0xBDEE}, std::uint16_t{0}}) {
    Octets o = LireOctets(Fichier("Bonne.ZEM"));
    OctetsFichier::Ecrire16(o.data(), marque);
    EcrireOctets(Fichier("Autre.ZEM"), o);
    EXPECT_FALSE(Relire(Fichier("Autre.ZEM"))) << marque;
    EXPECT_TRUE(NetBase::EchecLecture);
    EXPECT_NE(Base().MessageEchecLecture().find("n'est pas une base"), std::string::npos);
    TypeVersion v{};
    // The static reading of the header must check the mark by itself: it goes through no base and
    // sets no failure message that the test could look at.
    EXPECT_FALSE(TNetBase::LireEnteteFichier(Fichier("Autre.ZEM"), v));
  }
  TypeVersion v{};
  ASSERT_TRUE(TNetBase::LireEnteteFichier(Fichier("Bonne"), v));  // ".ZEM" added
  EXPECT_EQ(v.Nom.str(), "ZEM");
  EXPECT_EQ(v.SousRelease, 2u);
}

TEST_F(BaseFichier, RecordSizeOtherThanDeclaredFailsTheWholeRead) {
  Remplir();
  ASSERT_TRUE(Base().Enregistrer(Fichier("A.ZEM"), false));
  Octets o = LireOctets(Fichier("A.ZEM"));
  // ELEVE's records were written with 32 bytes. With 31 announced the read must stop, since it
  // would otherwise cut the chunk at wrong places and take the middle of one record for the start
  // of the next.
  Ecrire32(o, 508 + 132, 31);
  EcrireOctets(Fichier("B.ZEM"), o);
  EXPECT_FALSE(Relire(Fichier("B.ZEM")));
  EXPECT_NE(Base().MessageEchecLecture().find("ELEVE"), std::string::npos);
}

TEST_F(BaseFichier, UnknownTablesAreSkippedAndMissingOnesGetTheirDefaults) {
  Remplir();
  ASSERT_TRUE(Base().Enregistrer(Fichier("A.ZEM"), false));
  // A file whose CLASSE header names a table this program does not know.
  Octets o = LireOctets(Fichier("A.ZEM"));
  // The new name has six letters like CLASSE, so the length byte stays right and the rest of the
  // table header, chunk offsets included, remains valid. The unknown table can then be skipped by
  // its header alone.
  std::memcpy(o.data() + 300, "\x06INCONN", 7);
  EcrireOctets(Fichier("B.ZEM"), o);
  TNetBase& base = NouvelleBaseTest(true, false);
  Installer(base);
  ASSERT_TRUE(base.Charger(Fichier("B.ZEM")));
  // CLASSE is absent from the file and falls back to its default record, Ident 1. Alice refers to
  // class 2, which no longer exists, and is refused; Bruno refers to 0 and is kept with his Ident
  // 2.
  EXPECT_EQ(ContenuClasses(), (std::vector<std::string>{"1:(aucune)"}));
  // Eleves referring to classes that are not there are refused, and counted.
  EXPECT_EQ(ContenuEleves(), (std::vector<std::string>{"2:Bruno->"}));
  ASSERT_EQ(base.PertesLecture().size(), 1u);
  EXPECT_EQ(base.TableParNom("CLASSE")->NumeroEmplacement(), 1u);  // its place in the declaration
  EXPECT_EQ(base.TableParNom("ELEVE")->NumeroEmplacement(), 2u);
  // Saved again, the missing table has its own header and chunk.
  ASSERT_TRUE(base.Enregistrer(Fichier("C.ZEM"), false));
  o = LireOctets(Fichier("C.ZEM"));
  EXPECT_EQ(std::string(o.begin() + 300, o.begin() + 307),
            "\x06"
            "CLASSE");
  // Two tables again: the one the program does not know is not carried over to the new file, and
  // CLASSE takes the first place back.
  EXPECT_EQ(Lire32(o, 292), 2u);
}

TEST_F(BaseFichier, RefusedRecordsAreCountedAndReported) {
  Remplir();
  AjouterEleve("Chloé", 3);
  ASSERT_TRUE(Base().Enregistrer(Fichier("A.ZEM"), false));
  Octets o = LireOctets(Fichier("A.ZEM"));
  // Bruno renamed Alice (a duplicate unique key) and Chloé's class 3 made 9
  // (a reference that does not resolve).
  std::memcpy(o.data() + 844 + 4,
              "\x05"
              "Alice",
              6);
  // Chloé is the third record, at 812 + 2 * 32 = 876. Bruno keeps his Ident 2 and his class 0, so
  // he can be refused for his name alone.
  Ecrire32(o, 876 + 25, 9);
  EcrireOctets(Fichier("B.ZEM"), o);
  std::vector<std::string> notifications;
  // The callback is told once for the table, after its records, with the number read and the
  // number inserted: 3 and 1 here. Refused records do not make Charger fail, so this callback and
  // PertesLecture are how a loss is noticed.
  NetBase::Services.NotificationPertes = [&](TNetBase&, TNetXi& t, std::uint32_t lus,
                                    std::uint32_t inseres) {
    notifications.push_back(t.Nom() + " " + std::to_string(lus) + " " + std::to_string(inseres));
  };
  ASSERT_TRUE(Relire(Fichier("B.ZEM")));
  EXPECT_EQ(ContenuEleves(), (std::vector<std::string>{"1:Alice->6A"}));
  EXPECT_EQ(notifications, (std::vector<std::string>{"ELEVE 3 1"}));
  ASSERT_EQ(Base().PertesLecture().size(), 1u);
  EXPECT_EQ(Base().PertesLecture()[0].Table, "ELEVE");
  EXPECT_EQ(Base().PertesLecture()[0].Lus, 3u);
  EXPECT_EQ(Base().PertesLecture()[0].Inseres, 1u);
}

TEST_F(BaseFichier, AMissingFileIsCreatedOnlyForANewBase) {
  EXPECT_FALSE(Base().Charger(Fichier("Absente")));
  EXPECT_FALSE(FluxFichier::Existe(Fichier("Absente.zem")));
  EXPECT_NE(Base().MessageEchecLecture().find("introuvable"), std::string::npos);
  NetBases::CreationNouvelleBase = true;
  EXPECT_TRUE(Base().Charger(Fichier("Nouvelle.ZEM")));
  // The flag is static, so it is switched off as soon as the one load that needs it is done.
  NetBases::CreationNouvelleBase = false;
  EXPECT_TRUE(FluxFichier::Existe(Fichier("Nouvelle.ZEM")));
  EXPECT_EQ(Base().NomFichier(), Fichier("Nouvelle.ZEM"));
}

TEST_F(BaseFichier, NamesAreFoundWhateverTheirCase) {
  Remplir();
  ASSERT_TRUE(Base().Enregistrer(Fichier("Lycee.ZEM"), false));
  // Read without extension, and saved again under a lower-case extension: the
  // existing file keeps its name, nothing appears beside it.
  ASSERT_TRUE(Relire(Fichier("Lycee")));
  // NomFichier gives the full name found on the disk, not the one asked for. A save that took the
  // latter would create a second file on a system where the case of names counts.
  EXPECT_EQ(Base().NomFichier(), Fichier("Lycee.ZEM"));
  ASSERT_TRUE(Base().Enregistrer(Fichier("Lycee.zem"), false));
  ASSERT_TRUE(Base().Enregistrer(Fichier("Lycee"), false));
  EXPECT_EQ(Base().NomFichier(), Fichier("Lycee.ZEM"));
  std::vector<std::string> noms;
  for (const auto& e : std::filesystem::directory_iterator(dossier_.chemin()))
    noms.push_back(e.path().filename().string());
  // The order in which a directory is listed is unspecified, so the names are sorted before the
  // comparison.
  std::sort(noms.begin(), noms.end());
  EXPECT_EQ(noms, (std::vector<std::string>{"Lycee.BAK", "Lycee.ZEM"}));
  // A new base saved without extension gets ".ZEM"; a copy keeps its name.
  ASSERT_TRUE(Base().Enregistrer(Fichier("Neuve"), false));
  EXPECT_TRUE(FluxFichier::Existe(Fichier("Neuve.ZEM")));
  ASSERT_TRUE(Base().Enregistrer(Fichier("Copie"), true));
  EXPECT_TRUE(FluxFichier::Existe(Fichier("Copie")));
  // Saving with false moves the base to the new file, while saving a copy with true leaves its
  // name alone. This is why the base is still on Neuve.ZEM after the copy was written.
  EXPECT_EQ(Base().NomFichier(), Fichier("Neuve.ZEM"));
}

TEST_F(BaseFichier, SavingOverABaseKeepsThePreviousOneAsBak) {
  Remplir();
  ASSERT_TRUE(Base().Enregistrer(Fichier("Lycee.ZEM"), false));
  const Octets premiere = LireOctets(Fichier("Lycee.ZEM"));
  EXPECT_FALSE(FluxFichier::Existe(Fichier("Lycee.BAK")));
  AjouterClasse("4C");
  ASSERT_TRUE(Base().Enregistrer(Fichier("Lycee.ZEM"), false));
  const Octets deuxieme = LireOctets(Fichier("Lycee.ZEM"));
  EXPECT_NE(deuxieme, premiere);
  EXPECT_EQ(LireOctets(Fichier("Lycee.BAK")), premiere);
  AjouterClasse("3D");
  ASSERT_TRUE(Base().Enregistrer(Fichier("Lycee.ZEM"), false));
  // There is one level of backup: after the third save the .BAK holds the second file and the
  // first is gone.
  EXPECT_EQ(LireOctets(Fichier("Lycee.BAK")), deuxieme);  // the older copy replaced
  // The two working names used during a save must be gone once it succeeds, so that nothing but
  // the base and its .BAK remains.
  EXPECT_FALSE(FluxFichier::Existe(Fichier("Lycee.~zem")));
  EXPECT_FALSE(FluxFichier::Existe(Fichier("Lycee.~bak")));
  // A file created by the program is the user's alone; a base that was shared
  // keeps its permissions.
  EXPECT_EQ(
      std::filesystem::status(Fichier("Lycee.ZEM")).permissions() & std::filesystem::perms::all,
      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // The permission is added to the existing file before it is replaced. If the save put a fresh
  // file in its place without copying the mode, the group would lose its access.
  std::filesystem::permissions(Fichier("Lycee.ZEM"), std::filesystem::perms::group_read,
                               std::filesystem::perm_options::add);
  ASSERT_TRUE(Base().Enregistrer(Fichier("Lycee.ZEM"), false));
  EXPECT_TRUE((std::filesystem::status(Fichier("Lycee.ZEM")).permissions() &
               std::filesystem::perms::group_read) != std::filesystem::perms::none);
}

TEST_F(BaseFichier, ACopyLeavesTheBaseAsItWas) {
  Remplir();
  ASSERT_TRUE(Base().Enregistrer(Fichier("Lycee.ZEM"), false));
  AjouterClasse("4C");         // a record never saved: position 0
  Base().PrendreInstantane();  // a dialog's snapshot survives a copy
  ASSERT_TRUE(Base().Enregistrer(Fichier("Archive.arch"), true));
  EXPECT_TRUE(Base().AInstantane());
  EXPECT_EQ(Base().NomFichier(), Fichier("Lycee.ZEM"));
  TClasseTest* c = Classes[0];
  ASSERT_TRUE(Xi::AllerA(c, 2));
  EXPECT_EQ(c->Position, 740);  // its place in the base's own file
  ASSERT_TRUE(Xi::AllerA(c, 4));
  // In the archive this record lies at 724 + 3 * 16 = 772. The position staying at 0 shows that
  // the copy's offsets are not kept in the base: a later write at 772 would land at a place that
  // belongs to another file.
  EXPECT_EQ(c->Position, 0);
  Base().RestaurerInstantane(false);
  // The snapshot was taken after 4C was added, so restoring it keeps four classes: the default,
  // 6A, 5B and 4C.
  EXPECT_EQ(ContenuClasses().size(), 4u);
  ASSERT_TRUE(Relire(Fichier("Archive.arch")));
  EXPECT_EQ(ContenuClasses().back(), "4:4C");
}

TEST_F(BaseFichier, AFailedWriteLeavesTheBaseUntouchedAndSaysSo) {
  Remplir();
  ASSERT_TRUE(Base().Enregistrer(Fichier("Lycee.ZEM"), false));
  const Octets avant = LireOctets(Fichier("Lycee.ZEM"));
  AjouterClasse("4C");
  // The injector is asked before the operations on files and answers with an error code, 0 letting
  // them go on. Writes alone fail here, as on a full disk, so the file can still be created and
  // has to be removed afterwards.
  FluxFichier::DefinirInjecteur([](FluxFichier::TOperation op, const std::string&) {
    return op == FluxFichier::TOperation::Ecriture ? ENOSPC : 0;
  });
  // The answer is prepared before the save because the message is shown from inside Enregistrer,
  // which does not return until it has been answered.
  reponses_.Repondre(mrOk);
  EXPECT_FALSE(Base().Enregistrer(Fichier("Lycee.ZEM"), false));
  // The injector is shared by the file streams of the whole program, so it is removed at once:
  // left in place, it would make the writes of the following tests fail too.
  FluxFichier::DefinirInjecteur(nullptr);
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Titre, "L'enregistrement de la base a échoué");
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte, "Il n'y a plus assez de place sur le disque.");
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Genre, gmInformation);
  EXPECT_EQ(LireOctets(Fichier("Lycee.ZEM")), avant);
  EXPECT_FALSE(FluxFichier::Existe(Fichier("Lycee.~zem")));
  EXPECT_FALSE(FluxFichier::Existe(Fichier("Lycee.BAK")));
}

TEST_F(BaseFichier, AFileThatCannotBeCreatedIsASaveThatFailed) {
  reponses_.Repondre(mrOk);
  EXPECT_FALSE(Base().Enregistrer(Fichier("Inexistant/sous/Lycee.ZEM"), false));
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Titre, "L'enregistrement de la base a échoué");
  // Here the failure comes at creation, the folder being absent, and not at a write. The title is
  // the same as for a full disk, and the text follows the system's error.
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte, "Le fichier ou le dossier est introuvable.");
}

// Every prefix of a valid file is refused, with a reason, without a crash.
TEST_F(BaseFichier, EveryTruncationOfAFileFailsTheRead) {
  Remplir();
  ASSERT_TRUE(Base().Enregistrer(Fichier("A.ZEM"), false));
  const Octets entier = LireOctets(Fichier("A.ZEM"));
  for (std::size_t n = 0; n < entier.size(); ++n) {
    // The prefixes go from the empty file to the one that lacks its last byte. Even a cut inside
    // the free slots at the end must be refused, although no record is lost, because the chunk's
    // length then goes beyond the file.
    EcrireOctets(Fichier("T.ZEM"), Octets(entier.begin(), entier.begin() + static_cast<long>(n)));
    ASSERT_FALSE(Relire(Fichier("T.ZEM"))) << n;
    ASSERT_TRUE(NetBase::EchecLecture);
    ASSERT_FALSE(Base().MessageEchecLecture().empty()) << n;
  }
  // The whole file is read last under the same name, which shows that the refusals came from the
  // missing bytes and not from the file name or the state left by the failed reads.
  EcrireOctets(Fichier("T.ZEM"), entier);
  EXPECT_TRUE(Relire(Fichier("T.ZEM")));
}

// Files whose sizes, counts or chunk chains do not hold together.
TEST_F(BaseFichier, InconsistentFilesFailWithAReason) {
  Remplir();
  ASSERT_TRUE(Base().Enregistrer(Fichier("A.ZEM"), false));
  const Octets bon = LireOctets(Fichier("A.ZEM"));
  struct Cas {
    const char* Quoi;
    std::size_t Offset;
    std::uint32_t Valeur;
    const char* Raison;
  };
  // The expected reason tells which check stopped the read. CLASSE sent to ELEVE's chunk has an
  // acceptable length, 160 bytes being ten slots of 16, so it has to be caught as a chunk met
  // twice, across tables. An offset of 0xFFFFFFFC plus the 8 bytes of a chunk header wraps to 4 in
  // 32 bits and would look valid if it were added before being compared.
  const Cas cas[] = {
      {"ELEVE's chunk points to itself", 804 + 4, 804, "boucle"},
      {"ELEVE's chunk points back to CLASSE's", 804 + 4, 716, "boucle"},
      {"CLASSE's chunk is ELEVE's", 300 + 136, 804, "boucle"},
      {"a chunk beyond the end", 508 + 136, 5000, "sort du fichier"},
      {"a chunk inside the table headers", 508 + 136, 400, "sort du fichier"},
      {"a chunk at an unsigned wrap", 508 + 136, 0xFFFFFFFC, "sort du fichier"},
      {"a chunk length beyond the end", 804, 0x7FFFFFF0, "longueur"},
      {"a chunk length below its header", 804, 4, "longueur"},
      {"a chunk length not a whole number of slots", 804, 8 + 5 * 32 - 1, "longueur"},
      {"a huge number of tables", 292, 0x10000000, "incomplets"},
      {"a huge extra data", 8, 0xFFFFFFF0, "incomplets"},
      {"a header smaller than 276", 4, 200, "incohérentes"},
      {"a table header smaller than 208", 12, 100, "incohérentes"},
      {"a chunk header smaller than 8", 16, 4, "incohérentes"},
      {"a record size of zero", 508 + 132, 0, "ELEVE"},
  };
  for (const Cas& c : cas) {
    // Starting again from the valid file keeps the cases apart: one field is wrong at a time, and
    // the reason can be tied to it.
    Octets o = bon;
    Ecrire32(o, c.Offset, c.Valeur);
    EcrireOctets(Fichier("X.ZEM"), o);
    EXPECT_FALSE(Relire(Fichier("X.ZEM"))) << c.Quoi;
    EXPECT_NE(Base().MessageEchecLecture().find(c.Raison), std::string::npos)
        << c.Quoi << ": " << Base().MessageEchecLecture();
  }
  // The same table twice.
  Octets o = bon;
  // Both headers now have the same name and the same first chunk. The message must speak of the
  // repeated table, so names are checked before the shared chunk is followed and taken for a loop.
  std::memcpy(o.data() + 508, o.data() + 300, 208);
  EcrireOctets(Fichier("X.ZEM"), o);
  EXPECT_FALSE(Relire(Fichier("X.ZEM")));
  EXPECT_NE(Base().MessageEchecLecture().find("deux fois"), std::string::npos);
}

// The smallest files whose header gives counts and sizes whose product does
// not fit in 64 bits (or lies far beyond the file): the prefix and the header
// alone, built at their offsets. The read fails with its reason, never
// working on a product that overflowed.
TEST_F(BaseFichier, TableHeaderCountsTooLargeForTheFileFailTheRead) {
  struct Cas {
    const char* Quoi;
    std::uint32_t TailleDonnees, TailleEnteteTable, NombreTables;
  };
  // The largest product is (2^32 - 1)^2 = 2^64 - 2^33 + 1, beyond a signed 64-bit number, and the
  // extra data and the start of the headers are still to be added. Against these values, the file
  // has 296 bytes.
  const Cas cas[] = {
      {"both at their largest", 0, 0xFFFFFFFF, 0xFFFFFFFF},
      {"one header of the largest size", 0, 0xFFFFFFFF, 1},
      {"the largest count of usual headers", 0, NetBase::TailleEnteteTable, 0xFFFFFFFF},
      {"the largest extra data and one header", 0xFFFFFFFF, 0xFFFFFFFF, 1},
  };
  for (const Cas& c : cas) {
    Octets o(NetBase::TaillePrefixe + NetBase::TailleEntete, 0);
    OctetsFichier::Ecrire16(o.data(), NetBase::Marque);
    Ecrire32(o, 4, NetBase::TailleEntete);
    Ecrire32(o, 8, c.TailleDonnees);
    Ecrire32(o, 12, c.TailleEnteteTable);
    Ecrire32(o, 16, NetBase::TailleEnteteBloc);
    // The table count follows the version in the header: 20 + 272 = 292, as in the golden file.
    // The version itself is left at zero and must not be what stops the read.
    Ecrire32(o, NetBase::TaillePrefixe + NetBase::TailleVersion, c.NombreTables);
    EcrireOctets(Fichier("X.ZEM"), o);
    EXPECT_FALSE(Relire(Fichier("X.ZEM"))) << c.Quoi;
    EXPECT_NE(Base().MessageEchecLecture().find("en-têtes de tables sont incomplets"),
              std::string::npos)
        << c.Quoi << ": " << Base().MessageEchecLecture();
  }
}

// A base is read in blocks: a few reads of the system, however many records
// it holds (a read per record made opening a large base slow).
TEST_F(BaseFichier, ABaseIsReadInLargeBlocks) {
  const std::uint32_t classe = AjouterClasse("6A");
  for (int i = 0; i < 300; ++i) AjouterEleve("Eleve " + std::to_string(i), classe);
  ASSERT_TRUE(Base().Enregistrer(Fichier("A.ZEM"), false));
  // The counter adds up the reads of the whole program, so it is noted after the save and
  // subtracted, which leaves the reads of this one load.
  const std::uint64_t avant = FluxFichier::NombreLecturesSysteme();
  ASSERT_TRUE(Relire(Fichier("A.ZEM")));
  const std::uint64_t lectures = FluxFichier::NombreLecturesSysteme() - avant;
  EXPECT_EQ(ContenuEleves().size(), 300u);
  // The file holds in one block of 64 KB: read once, then again from each
  // table's header after its records.
  ASSERT_LT(LireOctets(Fichier("A.ZEM")).size(), 65536u);
  // Three is one read of the block plus one for each of the two tables. With a read per record the
  // count would be above 300, so the limit is tight enough to notice.
  EXPECT_LE(lectures, 3u);
}

// Table names are found whatever their case; a name outside ASCII through
// the French comparison, which ignores the case of accented letters too.
TEST_F(BaseFichier, TablesAreFoundByNameWhateverTheCase) {
  TNetBase& base = Base();
  EXPECT_EQ(base.TableParNom("Classe"), base.Table(1));
  EXPECT_EQ(base.TableParNom("eLeVe"), base.Table(2));
  EXPECT_EQ(base.TableParNom("ELEVES"), nullptr);
  EXPECT_EQ(base.TableParNom("ELEV"), nullptr);
  EXPECT_EQ(base.TableParNom("ELEVE "), nullptr);
  std::uint8_t tampon[4];
  TEleveTest* h = nullptr;
  TNetXi* accentuee = base.DeclarerTable(tampon, &h, 4, "ANNÉE");
  EXPECT_EQ(base.TableParNom("année"), accentuee);
  // Case is ignored but accents are not: É and é are the same letter here, while É and E are two.
  EXPECT_EQ(base.TableParNom("ANNEE"), nullptr);
  DeclarerTablesTest(base);
}

// The tables are found by name as a walk over them in their order finds
// them: the exact name first, then the first table whose name the French
// comparison, case ignored, finds equal; a table declared again under
// another name equal to its own is found under the new name and the old.
TEST_F(BaseFichier, TablesAreFoundByNameAsAWalkOverThemFindsThem) {
  // This base stands in no slot, so its many declarations leave the fixture's own tables as they
  // are.
  TNetBase base(".ZEM");
  std::uint8_t tampon[4];
  TEleveTest* h = nullptr;
  // This is the reference the real search is measured against: two full passes, so that an exact
  // name further down wins over an equivalent one met earlier.
  const auto parcours = [&base](std::string_view nom) -> TNetXi* {
    // The search cuts names to the declared limit, so the reference does the same: 200 letters y
    // then match the 128 letters Y kept from longNom, whereas 127 letters Y do not.
    const std::string n(nom.substr(0, NetBase::LongueurNomTable));
    for (std::int32_t i = 1; i <= base.NombreTables(); ++i)
      if (base.Table(i)->Nom() == n) return base.Table(i);
    for (std::int32_t i = 1; i <= base.NombreTables(); ++i)
      if (ComparerTexteLocale(base.Table(i)->Nom(), n, true) == 0) return base.Table(i);
    return nullptr;
  };
  const std::string longNom(130, 'Y');
  // The names are chosen to mix the ways of comparing: plain ASCII, accented letters, a name that
  // is too long, two that differ by a space or an underscore, and one that ends with a control
  // character the French comparison ignores.
  for (const std::string& nom : {std::string("CLASSE"), std::string("Eleve"), std::string("ANNÉE"),
                                 std::string("abc"), std::string("Matière"), longNom,
                                 std::string("X Y"), std::string("x_y"), std::string("Zone\x01")})
    base.DeclarerTable(tampon, &h, 4, nom);
  const std::int32_t declarees = base.NombreTables();
  // Declared again: under capitals, and with a character the comparison
  // ignores (a name of printable ASCII becoming one that is not).
  TNetXi* eleve = base.TableParNom("eleve");
  TNetXi* abc = base.TableParNom("abc");
  EXPECT_EQ(base.DeclarerTable(tampon, &h, 4, "ELEVE"), eleve);
  EXPECT_EQ(base.DeclarerTable(tampon, &h, 4, std::string("ABC\x02")), abc);
  // The order in which the two arguments are evaluated is unspecified, but "zone" finds the table
  // before the new declaration as well as after it, so the result does not depend on it.
  EXPECT_EQ(base.DeclarerTable(tampon, &h, 4, "ZONE"), base.TableParNom("zone"));
  // The three declarations above must find existing entries; a new one would shift nothing but
  // would leave two tables with equivalent names.
  EXPECT_EQ(base.NombreTables(), declarees);
  EXPECT_EQ(eleve->Nom(), "ELEVE");

  const std::string requetes[] = {"CLASSE",
                                  "classe",
                                  "Classe ",
                                  "ELEVE",
                                  "Eleve",
                                  "eleve",
                                  "ELEVES",
                                  "année",
                                  "ANNÉE",
                                  "ANNEE",
                                  "abc",
                                  "ABC",
                                  std::string("ABC\x02"),
                                  std::string("abc\x03"),
                                  "Matière",
                                  "MATIÈRE",
                                  "matiere",
                                  longNom,
                                  std::string(200, 'y'),
                                  std::string(127, 'Y'),
                                  "X Y",
                                  "x y",
                                  "XY",
                                  "X_Y",
                                  "x-y",
                                  "zone",
                                  std::string("Zone\x01"),
                                  "",
                                  "3"};
  for (const std::string& requete : requetes)
    EXPECT_EQ(base.TableParNom(requete), parcours(requete)) << requete;
  // The loop shows that the two searches agree, but they share the same comparison. These lines
  // fix the answers themselves, so a comparison that found everything equal, or nothing, would not
  // pass.
  EXPECT_EQ(base.TableParNom("eleve"), eleve);
  EXPECT_EQ(base.TableParNom("ABC"), abc);
  EXPECT_EQ(base.TableParNom("CLASSE"), base.Table(1));
  EXPECT_EQ(base.TableParNom(std::string(200, 'y')), base.Table(6));
  EXPECT_EQ(base.TableParNom("ELEVES"), nullptr);
  EXPECT_EQ(base.TableParNom("XY"), nullptr);
}

// The names of tables are compared without conversion while they are
// printable ASCII: the French comparison, case ignored, tells two such
// characters apart exactly when their letters folded to capitals differ.
TEST(NomsDeTables, AsciiCharactersCompareAsTheirCapitals) {
  // A difference of 32 separates a small letter from its capital in ASCII. Digits, punctuation and
  // accented bytes are returned as they are.
  const auto capitale = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
  // The bounds cover the 95 printable characters, from space to ~. Stopping below 0x7F leaves out
  // a control character and keeps the counter within a signed char.
  for (char a = 0x20; a < 0x7F; ++a)
    for (char b = 0x20; b < 0x7F; ++b)
      ASSERT_EQ(ComparerTexteLocale(std::string(1, a), std::string(1, b), true) == 0,
                capitale(a) == capitale(b))
          << a << " " << b;
  // Pairs of single characters cannot show that a sign is skipped inside a word, as a linguistic
  // comparison may do. These three names would equal "AB" if it were.
  EXPECT_NE(ComparerTexteLocale("A B", "AB", true), 0);
  EXPECT_NE(ComparerTexteLocale("A_B", "AB", true), 0);
  EXPECT_NE(ComparerTexteLocale("A-B", "AB", true), 0);
}

TEST_F(BaseFichier, ChunkChainsOfOtherWritersAreFollowed) {
  Remplir();
  ASSERT_TRUE(Base().Enregistrer(Fichier("A.ZEM"), false));
  // ELEVE's records split over two chunks, the second appended at the end.
  Octets o = LireOctets(Fichier("A.ZEM"));
  const std::uint32_t fin = static_cast<std::uint32_t>(o.size());
  // One chunk header and one slot. The vector starts at zero, so the offset of the next chunk is
  // already 0, which ends the chain. A reader must thus accept a chunk without the reserve that
  // the program's own saves add.
  Octets second(8 + 32);
  Ecrire32(second, 0, 8 + 32);
  std::memcpy(second.data() + 8, o.data() + 844, 32);  // Bruno moves to the new chunk
  // The old slot is filled with 0xFF to mark it free; otherwise Bruno would be read twice.
  std::memset(o.data() + 844, 0xFF, 32);
  // Both links are needed for a file that holds together: the first chunk's next offset leads to
  // the new one, and the table header names it as the last.
  Ecrire32(o, 804 + 4, fin);
  Ecrire32(o, 508 + 140, fin);
  o.insert(o.end(), second.begin(), second.end());
  EcrireOctets(Fichier("B.ZEM"), o);
  ASSERT_TRUE(Relire(Fichier("B.ZEM")));
  EXPECT_EQ(ContenuEleves(), (std::vector<std::string>{"1:Alice->6A", "2:Bruno->"}));
  TEleveTest* e = Eleves[0];
  ASSERT_TRUE(Xi::AllerA(e, 2));
  // The file had 972 bytes, so the record is at 972 + 8 = 980: positions follow the chunk a record
  // really came from and are not computed from the first one.
  EXPECT_EQ(e->Position, static_cast<std::int32_t>(fin + 8));
}

TEST_F(BaseFichier, HooksAndCallbacksThatRefuseFailTheRead) {
  Remplir();
  ASSERT_TRUE(Base().Enregistrer(Fichier("A.ZEM"), false));
  // The before-read hook.
  {
    TNetBase& base = NouvelleBaseTest(true, false);
    base.AvantLecture = [](TNetBase&) { return false; };
    EXPECT_FALSE(base.Charger(Fichier("A.ZEM")));
  }
  // A table's before-read callback.
  {
    TNetBase& base = NouvelleBaseTest(true, false);
    base.TableParNom("ELEVE")->SurAvantLecture = [](TNetXi&, bool) { return false; };
    EXPECT_FALSE(base.Charger(Fichier("A.ZEM")));
  }
  // A counter refused: the table is left unread, the read goes on.
  {
    TNetBase& base = NouvelleBaseTest(true, false);
    // Refusing the counter is milder than refusing the table: Charger still succeeds, but ELEVE
    // stays empty, since Idents could be given twice if its records were loaded without their
    // counter.
    base.TableParNom("ELEVE")->SurFixerDernierIdent = [](std::uint32_t) { return false; };
    EXPECT_TRUE(base.Charger(Fichier("A.ZEM")));
    EXPECT_TRUE(ContenuEleves().empty());
  }
  // The after-read hook: the read fails and the user is told, unless he is
  // the supervisor.
  for (std::uint8_t superviseur : {std::uint8_t{0}, std::uint8_t{1}}) {
    TNetBase& base = NouvelleBaseTest(true, false);
    base.ApresLecture = [](TNetBase&) { return false; };
    Utilisateur::SuperviseurConnecte = superviseur;
    if (!superviseur) reponses_.Repondre(mrOk);
    EXPECT_FALSE(base.Charger(Fichier("A.ZEM")));
    Utilisateur::SuperviseurConnecte = 0;
  }
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            "Ce fichier n'a pas pu être entièrement chargé :\r\nle traitement qui suit la "
            "lecture des tables a échoué.");
}

TEST_F(BaseFichier, HeaderAloneIsReadWithoutTables) {
  Remplir();
  ASSERT_TRUE(Base().Enregistrer(Fichier("A.ZEM"), false));
  TNetBase& base = NouvelleBaseTest();
  Installer(base);
  // The header and the extra data are read but the tables are left as they were: CLASSE keeps its
  // default record although the file holds three. The name is completed with .ZEM as for a full
  // load.
  ASSERT_TRUE(base.LireEntete(Fichier("A")));
  EXPECT_EQ(donneesLues_, "PARA");
  EXPECT_EQ(ContenuClasses(), (std::vector<std::string>{"1:(aucune)"}));
  EXPECT_FALSE(base.LireEntete(Fichier("Absente.ZEM")));
  EXPECT_FALSE(FluxFichier::Existe(Fichier("Absente.ZEM")));
}

TEST_F(BaseFichier, AFileHeldByAnotherOpeningIsNotRead) {
  Remplir();
  ASSERT_TRUE(Base().Enregistrer(Fichier("A.ZEM"), false));
  TFluxFichier autre;
  // An opening for reading and writing holds the file for itself. The refused read must give its
  // own reason, in use, which differs from a damaged or missing file.
  ASSERT_TRUE(autre.Ouvrir(Fichier("A.ZEM"), TModeFlux::LectureEcriture));
  EXPECT_FALSE(Relire(Fichier("A.ZEM")));
  EXPECT_NE(Base().MessageEchecLecture().find("utilisé"), std::string::npos);
  autre.Abandonner();
  // Besides the release, this shows that the opening and its abandon left the content intact.
  EXPECT_TRUE(Relire(Fichier("A.ZEM")));
}

TEST_F(BaseFichier, SnapshotsRestoreDropAndKeep) {
  Remplir();
  TNetBase& base = Base();
  std::vector<std::string> hooks;
  base.AvantInstantane = [&](TNetBase&) {
    hooks.push_back("avant");
    return true;
  };
  base.ApresRestaurationInstantane = [&](TNetBase&, bool garder) {
    hooks.push_back(garder ? "restaure-garde" : "restaure");
    return true;
  };
  const auto avant = ContenuClasses();
  base.PrendreInstantane();
  AjouterClasse("4C");
  // With true the snapshot is kept after the restore, so the second 4C can be undone from the same
  // snapshot; with false it is dropped.
  base.RestaurerInstantane(true);
  EXPECT_EQ(ContenuClasses(), avant);
  EXPECT_TRUE(base.AInstantane());
  AjouterClasse("4C");
  base.RestaurerInstantane(false);
  EXPECT_EQ(ContenuClasses(), avant);
  EXPECT_FALSE(base.AInstantane());
  // Dropped, then asked to restore: nothing changes.
  base.PrendreInstantane();
  AjouterClasse("4C");
  base.AbandonnerInstantane();
  base.RestaurerInstantane(false);
  EXPECT_EQ(ContenuClasses().size(), avant.size() + 1);
  // Four entries for three restores asked: the last one found no snapshot and called no hook. The
  // final "avant" comes from the snapshot that was dropped.
  EXPECT_EQ(hooks, (std::vector<std::string>{"avant", "restaure-garde", "restaure", "avant"}));
}

TEST_F(BaseFichier, PositionsAreSavedAndRestoredTableByTable) {
  Remplir();
  TNetBase& base = Base();
  ASSERT_TRUE(Xi::AllerA(Classes[0], 2));
  ASSERT_TRUE(Xi::AllerA(Eleves[0], 1));
  base.SauverPositions();
  // Both tables are moved away from the saved place, CLASSE from 2 to its first record and ELEVE
  // from 1 to its last, so a restore that did nothing, or mixed up the two tables, would be seen.
  Xi::Premier(Classes[0], 0);
  Xi::Dernier(Eleves[0], 0);
  base.RestaurerPositions();
  EXPECT_EQ(Xi::NumeroCourant(Classes[0]), 2u);
  EXPECT_EQ(Xi::NumeroCourant(Eleves[0]), 1u);
}

TEST_F(BaseFichier, StoresAreDestroyedAndCreatedAgain) {
  TNetBase& base = Base();
  std::vector<std::string> ordre;
  base.AvantDestructionTables = [&](TNetBase&) {
    ordre.push_back("avant destruction");
    return true;
  };
  base.ApresRecreationTables = [&](TNetBase&) {
    ordre.push_back("apres recreation");
    return true;
  };
  base.TableParNom("CLASSE")->SurAvantDestruction = [&](TNetXi&) { ordre.push_back("CLASSE"); };
  base.RecreerTables();
  EXPECT_NE(Classes[0], nullptr);
  // Creating the tables again leaves them truly empty, without even the default record; it is
  // ReinitialiserTables that puts "(aucune)" back.
  EXPECT_EQ(Xi::NombreArticles(Classes[0]), 0u);
  base.ReinitialiserTables();
  EXPECT_EQ(ContenuClasses(), (std::vector<std::string>{"1:(aucune)"}));
  base.DetruireTables();
  EXPECT_EQ(Classes[0], nullptr);
  EXPECT_EQ(Eleves[0], nullptr);
  // CLASSE's callback runs once over the three calls, ahead of the recreation hook. The base's own
  // destruction hook is not called when the tables are created again, but by DetruireTables.
  EXPECT_EQ(ordre, (std::vector<std::string>{"CLASSE", "apres recreation", "avant destruction"}));
}

TEST_F(BaseFichier, XmlSummaryListsTheTablesAndTheirCounts) {
  Remplir();
  // The summary takes its version from this static value, and no file has been read in this test
  // to set it.
  Version::VersionBase = Version::Creer("ZEM", 12, 0, 9, 2);
  PDocumentXML document;
  // CreerDocument answers false when it succeeds, hence the reversed check.
  ASSERT_FALSE(TUtilitaireXML::CreerDocument(document));
  TNoeudXML racine;
  TUtilitaireXML::InitialiserDocument(document, "RESUMES", "1.0", "UTF-8", racine);
  Base().EcrireResumeXML(racine, "Lycée");
  const std::string texte = document->EnTexte();
  // The literal is cut after the two bytes of é because the e that follows is a hexadecimal digit
  // and would be taken into the escape.
  const std::string attendu =
      "<RESUMES><TEST><BASE><IDENTIFIANT>Lyc\xC3\xA9"
      "e</IDENTIFIANT><VERSION>12</VERSION>"
      "<SOUSVERSION>0</SOUSVERSION><RELEASE>9</RELEASE><SOUSRELEASE>2</SOUSRELEASE><TABLES>"
      "<TABLE><NOM>CLASSE</NOM><NBARTICLES>3</NBARTICLES></TABLE>"
      "<TABLE><NOM>ELEVE</NOM><NBARTICLES>2</NBARTICLES></TABLE>"
      "</TABLES></BASE></TEST></RESUMES>";
  std::string compact;
  // Line breaks and spaces are removed so that the indentation of the output does not matter; the
  // expected text contains none.
  for (char c : texte)
    if (c != '\n' && c != ' ') compact += c;
  EXPECT_NE(compact.find(attendu), std::string::npos) << texte;
}

TEST_F(BaseFichier, RecordCountsByTableName) {
  Remplir();
  TAssociationStringCardinal compteurs(0, false);
  Base().CompterArticles(compteurs);
  EXPECT_EQ(compteurs.Valeur("CLASSE"), 3u);
  EXPECT_EQ(compteurs.Valeur("ELEVE"), 2u);
  EXPECT_EQ(compteurs.NombreCles(), 2);
}

class Fusion : public BaseFichier {
 protected:
  void SetUp() override {
    BaseFichier::SetUp();
    // BaseCourante is 1 while the second base is built and its tables declared, then goes back to
    // 0, so the merges run with the target as the current base.
    NetBase::BaseCourante = 1;
    NetBase::Bases[1] = std::make_unique<TNetBase>(".ZEM");
    DeclarerTablesTest(*NetBase::Bases[1]);
    NetBase::BaseCourante = 0;
    for (int b : {0, 1}) {
      for (TNetXi* t : {NetBase::Bases[b]->Table(1), NetBase::Bases[b]->Table(2)}) {
        // The callbacks are put on the tables of both bases, yet the journal has one line per
        // table merged: one side's callback is run, and it returns false when the table's name is
        // the one to refuse.
        t->SurFusionner = [this](TNetXi& s, TNetXi& c, TContexteFusion& x) {
          journal_.push_back(
              Format("%d:%s<-%d", static_cast<int>(x.ModeCourant), c.Nom(), x.BaseSource));
          x.Resultat = false;  // a table's change of the context stays with the table
          return s.Nom() != refuse_;
        };
        t->SurApresFusion = [this](TNetXi&, TNetXi& c, TContexteFusion&) {
          journal_.push_back("apres " + c.Nom());
        };
      }
    }
    // ELEVE alone takes part in phase 0, and on the target's side. This is what lets the tests
    // tell phase 0 from the phase asked.
    NetBase::Bases[0]->TableParNom("ELEVE")->ModesDeFusion.Inclure(0);
  }

  std::vector<std::string> journal_;
  // Empty by default, which equals no table's name here, so nothing is refused.
  std::string refuse_;
};

TEST_F(Fusion, PhaseZeroThenThePhaseAsked) {
  TNetBase& cible = *NetBase::Bases[0];
  std::vector<std::string> hooks;
  cible.AvantPhaseFusion = [&](TNetBase&, TNetBase&, TContexteFusion& x) {
    hooks.push_back("avant " + std::to_string(x.ModeCourant));
    return true;
  };
  cible.ApresPhaseFusion = [&](TNetBase&, TNetBase&, TContexteFusion& x) {
    hooks.push_back("apres " + std::to_string(x.ModeCourant));
    return true;
  };
  EXPECT_TRUE(cible.Fusionner(NetBase::Bases[1].get(), 3, nullptr));
  // Phase 0 runs first although phase 3 was asked, with the one table that has it among its modes.
  // Phase 3 then takes both tables in the order of their declaration, each followed by its own
  // after step.
  EXPECT_EQ(journal_, (std::vector<std::string>{"0:ELEVE<-1", "apres ELEVE", "3:CLASSE<-1",
                                                "apres CLASSE", "3:ELEVE<-1", "apres ELEVE"}));
  EXPECT_EQ(hooks, (std::vector<std::string>{"avant 0", "apres 0", "avant 3", "apres 3"}));
  EXPECT_TRUE(cible.Fusionner(NetBase::Bases[1].get(), 0, nullptr));
  EXPECT_FALSE(cible.Fusionner(nullptr, 1, nullptr));
}

TEST_F(Fusion, ARefusalStopsTheMergeButNotTheAfterSteps) {
  TNetBase& cible = *NetBase::Bases[0];
  refuse_ = "CLASSE";
  int apresPhase = 0;
  cible.ApresPhaseFusion = [&](TNetBase&, TNetBase&, TContexteFusion&) {
    ++apresPhase;
    return true;
  };
  EXPECT_FALSE(cible.Fusionner(NetBase::Bases[1].get(), 1, nullptr));
  // CLASSE's refusal in phase 1 keeps ELEVE from being merged, but the after step of CLASSE still
  // runs, and so does the base's after hook, once for each of the two phases.
  EXPECT_EQ(journal_,
            (std::vector<std::string>{"0:ELEVE<-1", "apres ELEVE", "1:CLASSE<-1", "apres CLASSE"}));
  EXPECT_EQ(apresPhase, 2);
  // A merge that raises: the after steps run, then the error goes on.
  journal_.clear();
  refuse_.clear();
  // The return type is written out because a body that just throws would be deduced as void. The
  // callback replaced is the target's, and it leaves no line in the journal: "apres CLASSE" comes
  // straight after phase 0.
  cible.TableParNom("CLASSE")->SurFusionner = [](TNetXi&, TNetXi&, TContexteFusion&) -> bool {
    throw EZem("panne");
  };
  EXPECT_THROW(cible.Fusionner(NetBase::Bases[1].get(), 1, nullptr), EZem);
  EXPECT_EQ(journal_, (std::vector<std::string>{"0:ELEVE<-1", "apres ELEVE", "apres CLASSE"}));
  // Two more calls than before: the after hook ran for phase 0 and for the phase that raised,
  // before the exception reached the caller.
  EXPECT_EQ(apresPhase, 4);
}

}  // namespace
}  // namespace zem::tests
