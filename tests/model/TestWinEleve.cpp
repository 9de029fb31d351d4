// The students: their five file layouts from bytes built at their offsets,
// the matching of incoming students, their checks and dump, the merge (the
// town translated), and what the deletion of a place, a formation or a GEP
// division does to them.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "BaseDeTest.h"
#include "EcoleDeTest.h"
#include "OutilsTables.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "framework/DateHeure.h"
#include "framework/Version.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/relations/WinPays.h"
#include "model/relations/WinRegime.h"
#include "model/relations/WinRegimeSortie.h"
#include "model/relations/WinVille.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinLieu.h"
#include "model/resources/WinMEF.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

// Works on the current record of each table, in a new base per test: creating a student or going
// to it makes it current, the Modifier calls of WinEleve then act on it, and values those setters
// would refuse are put straight into Tampon() and stored with Xi::Modifier. Records of other
// tables are known by the NumeroCourant() read just after their creation, before another record of
// that table becomes current. Messages are answered by reponses_, which also keeps their texts for
// comparison. After each test WinTraitement::Commandes() must be empty.
class Eleves : public ::testing::Test {
 protected:
  void SetUp() override { bases_.Nouvelle(); }
  void TearDown() override { EXPECT_TRUE(WinTraitement::Commandes().empty()); }

  // A new student; its number, 0 when refused.
  static std::uint32_t Eleve(const char* nom, const char* prenom, TDateTime date = 0) {
    return EleveDeTest(nom, prenom, date);
  }
  // Gives the displayed texts in order, so that comparing the whole vector also fails on a message
  // too many or one that is missing.
  std::vector<std::string> Textes() const {
    std::vector<std::string> t;
    for (const MessageRecu& m : reponses_.MessagesAffiches()) t.push_back(m.Texte);
    return t;
  }

  // Members are built in this order and destroyed in reverse, so the scripted answers exist before
  // the bases are made and until they are gone.
  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
};

// ---- Layouts

// Where each field lies in a layout (0: the layout lacks it).
struct Disposition {
  // Labels the case in a failure trace. The surname's offset is nom_, with the underscore.
  const char* nom;
  TypeVersion version;
  std::uint32_t taille;
  // The rows fill these members by position, so a member added or moved here shifts the meaning of
  // the numbers in all five rows. Offset 0 can mean "lacking" because the Ident occupies it in
  // each layout.
  std::uint32_t nom_, prenom, prenom2, prenom3, national, tailleNational, date, lieu, pays, sexe,
      mef, redoublant, regime, regimeSortie, division, eleveGEP, email, telephone, sms, adresse1,
      adresse2, codePostal, ville, numeroEtablissement;
};

// clang-format off
const Disposition Dispositions[] = {
    {"12.0.7: 352 bytes", Version::Creer("ZEM", 12, 0, 7, 0),
     352, 4, 30, 56, 82, 108, 17, 128, 136, 140, 144, 152, 156, 160, 164, 168, 188, 192, 253, 274, 275, 301, 327, 336, 340},
    {"12.0.2: 296 bytes", Version::Creer("ZEM", 12, 0, 6, 9),
     296, 4, 30, 0, 0, 56, 17, 80, 88, 92, 96, 104, 108, 112, 116, 120, 140, 144, 205, 226, 227, 253, 279, 288, 0},
    {"12.0.0: 232 bytes", Version::Creer("ZEM", 12, 0, 1, 0),
     232, 4, 30, 0, 0, 56, 17, 80, 88, 92, 96, 104, 108, 112, 116, 120, 140, 144, 205, 226, 0, 0, 0, 0, 0},
    {"11: 200 bytes", Version::Creer("ZEM", 11, 0, 9, 0),
     200, 4, 30, 0, 0, 56, 17, 80, 88, 92, 96, 104, 108, 0, 0, 112, 132, 136, 0, 0, 0, 0, 0, 0, 0},
    {"10: 192 bytes", Version::Creer("ZEM", 10, 0, 5, 0),
     192, 4, 30, 0, 0, 56, 16, 72, 80, 84, 88, 96, 100, 0, 0, 104, 124, 128, 0, 0, 0, 0, 0, 0, 0},
};
// clang-format on

// The records the students refer to.
struct References {
  // Numbers of records in the current base, 0 for none. The file holds Idents instead, so Fichier
  // converts them. The division is the exception: the bytes carry its name, and its number serves
  // to check that it was created.
  std::uint32_t lieu = 0, pays = 0, mef = 0, regime = 0, regimeSortie = 0, eleveGEP = 0, ville = 0,
                division = 0;
};

// Builds the bytes of one student as the given layout holds them. The regime comes as an Ident
// already, unlike the numbers in r, so that a caller can write one that belongs to no record.
OctetsArticle Fichier(const Disposition& d, const References& r, std::uint32_t regimeIdent) {
  OctetsArticle f(d.taille);
  // The three helpers skip a field whose offset is 0. Without that test, a field the layout lacks
  // would be written over the Ident at the start of the record.
  const auto texte = [&f](std::uint32_t o, const char* t) {
    if (o) f.Texte(o, t);
  };
  const auto entier = [&f](std::uint32_t o, std::uint32_t v) {
    if (o) f.Entier(o, v);
  };
  const auto octet = [&f](std::uint32_t o, std::uint8_t v) {
    if (o) f.Octet(o, v);
  };
  f.Entier(0, 9);
  texte(d.nom_, "Curie");
  texte(d.prenom, "Ève");
  texte(d.prenom2, "Marie");
  texte(d.prenom3, "Denise");
  texte(d.national, "1234567890A");
  // No test of the offset is needed here, since the five layouts all have a birth date.
  f.Reel(d.date, 40000.0);
  // A number and an Ident of the same record may differ, so the Ident must be looked up in its
  // table while that table still holds the record.
  entier(d.lieu, IdentDans("LIEU", r.lieu));
  entier(d.pays, IdentDans("PAYS", r.pays));
  octet(d.sexe, 1);
  entier(d.mef, IdentDans("MEF", r.mef));
  octet(d.redoublant, 1);
  entier(d.regime, regimeIdent);
  entier(d.regimeSortie, IdentDans("REGIMESORTIE", r.regimeSortie));
  texte(d.division, "2NDE A");
  entier(d.eleveGEP, IdentDans("ELEVEGEP", r.eleveGEP));
  texte(d.email, "eve@lycee.fr");
  texte(d.telephone, "0601020304");
  octet(d.sms, 1);
  texte(d.adresse1, "1 rue Pierre");
  texte(d.adresse2, "Bâtiment B");
  texte(d.codePostal, "75005");
  entier(d.ville, IdentDans("VILLE", r.ville));
  texte(d.numeroEtablissement, "00042");
  return f;
}

// Creates the records a student refers to, then has each layout read from bytes carrying their
// Idents and expects their numbers back in the TEleve. The references must exist before Lire is
// called, because it looks their Idents up. The end of the test covers references that lead
// nowhere.
TEST_F(Eleves, EveryLayoutIsReadAtItsOffsetsAndTheCurrentOneWrittenBack) {
  References r;
  ASSERT_TRUE(WinPays::CreerPays("Pologne", "polonaise", "PL"));
  r.pays = WinPays::Unite().NumeroCourant();
  ASSERT_TRUE(WinLieu::CreerLieu("Varsovie"));
  r.lieu = WinLieu::Unite().NumeroCourant();
  ASSERT_TRUE(WinMEF::CreerMEF("2GT", "", "2NDE", "SECONDE GENERALE", false));
  r.mef = WinMEF::Unite().NumeroCourant();
  ASSERT_TRUE(WinRegime::AllerAuRegimeParDefaut());
  const std::uint32_t regimeParDefaut = WinRegime::Unite().NumeroCourant();
  // The last regime made: another one than the default.
  WinRegime::Unite().Parcourir(0, [&] {
    r.regime = WinRegime::Unite().NumeroCourant();
    // False lets the walk go on, so r.regime is overwritten at each regime and ends with the last
    // one.
    return false;
  });
  // With the same regime on both sides, the test could not tell a regime read from the file from
  // one given by default.
  ASSERT_NE(r.regime, regimeParDefaut);
  r.regimeSortie = UniteTable::NumeroParDefautDe("REGIMESORTIE");
  r.eleveGEP = InsererArticleDe("ELEVEGEP", 5);
  ASSERT_TRUE(WinVille::CreerVille("Paris"));
  r.ville = WinVille::Unite().NumeroCourant();
  r.division = DivisionGEPDeTest("2NDE A");
  ASSERT_NE(r.division, 0u);
  for (const Disposition& d : Dispositions) {
    SCOPED_TRACE(d.nom);
    const TDisposition& disposition = WinEleve::Unite().DispositionDe(d.version);
    // Checks the layout chosen before any bytes are read with it: a longer one would make Lire run
    // past the end of the record built below.
    ASSERT_EQ(disposition.Taille, d.taille);
    const OctetsArticle f = Fichier(d, r, IdentDans("REGIME", r.regime));
    TEleve e{};
    // The 0x40 passed here is expected back in Position, and the Ident 9 written at offset 0 in
    // Ident.
    ASSERT_TRUE(WinEleve::Unite().Lire(disposition, f.data(), &e, 0x40, 0));
    EXPECT_EQ(e.Ident, 9u);
    EXPECT_EQ(e.Position, 0x40);
    EXPECT_EQ(e.Nom.str(), "Curie");
    EXPECT_EQ(e.Prenom.str(), "Ève");
    // A field the layout lacks must come out empty, which the offset 0 in the table tells: the
    // second first name is expected from the 352-byte layout and from no other.
    EXPECT_EQ(e.Prenom2.str(), d.prenom2 ? "Marie" : "");
    EXPECT_EQ(e.Prenom3.str(), d.prenom3 ? "Denise" : "");
    EXPECT_EQ(e.NumeroNational.str(), "1234567890A");
    EXPECT_EQ(e.Date, 40000.0);
    EXPECT_EQ(e.Lieu, r.lieu);
    EXPECT_EQ(e.Pays, r.pays);
    EXPECT_EQ(e.Sexe, 1);
    EXPECT_EQ(e.MEF, r.mef);
    EXPECT_TRUE(e.Redoublant);
    // Without regimes in the layout: the default ones.
    EXPECT_EQ(e.Regime, d.regime ? r.regime : regimeParDefaut);
    // r.regimeSortie is the default exit regime, so the same value is expected whether the layout
    // holds the field or not. The cases further down use another one to tell the two apart.
    EXPECT_EQ(e.RegimeSortie, r.regimeSortie);
    EXPECT_EQ(e.NomDivisionGEP.str(), "2NDE A");
    EXPECT_EQ(e.EleveGEP, r.eleveGEP);
    EXPECT_EQ(e.Email.str(), "eve@lycee.fr");
    EXPECT_EQ(e.Telephone.str(), d.telephone ? "0601020304" : "");
    EXPECT_EQ(e.AvecSMS, d.sms != 0);
    EXPECT_EQ(e.Adresse1.str(), d.adresse1 ? "1 rue Pierre" : "");
    EXPECT_EQ(e.Adresse2.str(), d.adresse2 ? "Bâtiment B" : "");
    EXPECT_EQ(e.CodePostal.str(), d.codePostal ? "75005" : "");
    EXPECT_EQ(e.Ville, d.ville ? r.ville : 0u);
    EXPECT_EQ(e.NumeroDansEtablissement.str(), d.numeroEtablissement ? "00042" : "");
    EXPECT_FALSE(e.EstExtrait);
    // Writing is checked for the current layout alone. The buffer starts at zero and is compared
    // whole, so a stray byte written between two fields fails as well as a wrong field.
    if (d.taille == WinEleve::TailleFichier) {
      std::vector<std::uint8_t> ecrit(WinEleve::TailleFichier, 0);
      ASSERT_TRUE(WinEleve::Unite().Ecrire(&e, ecrit.data(), 0, 1));
      EXPECT_EQ(ecrit, f.Octets());
    }
  }
  // A record whose place is gone is left out; one whose GEP student is none
  // is kept, and so is one whose regime or exit regime the file does not
  // hold (none, or an Ident of no record): it takes the default one.
  TEleve e{};
  // A version later than 12.0.7 still uses the 352-byte layout, which is why the bytes read with
  // it below are built from Dispositions[0].
  const TDisposition& courante =
      WinEleve::Unite().DispositionDe(Version::Creer("ZEM", 12, 0, 9, 2));
  const std::uint32_t sortieParDefaut = UniteTable::NumeroParDefautDe("REGIMESORTIE");
  // A copy whose exit regime is not the default one, so that a value kept and a value replaced by
  // the default give different numbers.
  References autreSortie = r;
  ASSERT_TRUE(WinRegimeSortie::CreerRegimeSortie("S9", "Sortie libre"));
  autreSortie.regimeSortie = WinRegimeSortie::Unite().NumeroCourant();
  ASSERT_NE(autreSortie.regimeSortie, 0u);
  ASSERT_NE(autreSortie.regimeSortie, sortieParDefaut);
  // regimeIdent is written as it stands, while sortieAbsente has the exit regime's Ident
  // overwritten afterwards. The two vary separately, to show that losing one regime does not reset
  // the other.
  struct RegimeAbsent {
    const char* cas;
    std::uint32_t regimeIdent;
    bool sortieAbsente;
  };
  const std::uint32_t identRegime = IdentDans("REGIME", r.regime);
  for (const RegimeAbsent& c : {RegimeAbsent{"regime none", 0, false},
                                RegimeAbsent{"regime of no record", 7777, false},
                                RegimeAbsent{"exit regime of no record", identRegime, true},
                                RegimeAbsent{"both of no record", 7777, true}}) {
    SCOPED_TRACE(c.cas);
    OctetsArticle f = Fichier(Dispositions[0], autreSortie, c.regimeIdent);
    // Written after Fichier has put the valid Ident at the same offset, which it replaces.
    if (c.sortieAbsente) f.Entier(Dispositions[0].regimeSortie, 8888);
    // Starting from an empty record keeps the values of the previous case from satisfying the
    // expectations of this one.
    e = TEleve{};
    ASSERT_TRUE(WinEleve::Unite().Lire(courante, f.data(), &e, 0, 0));
    EXPECT_EQ(e.Nom.str(), "Curie");
    // The third case is the one that carries the Ident of a real regime, so it alone keeps
    // r.regime. The cases with 0 and 7777 fall back to the default.
    EXPECT_EQ(e.Regime, c.regimeIdent == identRegime ? r.regime : regimeParDefaut);
    EXPECT_EQ(e.RegimeSortie, c.sortieAbsente ? sortieParDefaut : autreSortie.regimeSortie);
  }
  References perdu = r;
  perdu.eleveGEP = 0;
  const std::uint32_t regime = IdentDans("REGIME", r.regime);
  EXPECT_TRUE(
      WinEleve::Unite().Lire(courante, Fichier(Dispositions[0], perdu, regime).data(), &e, 0, 0));
  OctetsArticle f = Fichier(Dispositions[0], r, regime);
  // In the 352-byte layout 136 is the offset of the place. Its Ident becomes 77, which no place
  // has here, and Lire refuses the whole record instead of setting the place to none.
  f.Entier(136, 77);
  EXPECT_FALSE(WinEleve::Unite().Lire(courante, f.data(), &e, 0, 0));
}

// An older file has no regimes: its tables get their default records only
// once every table is read, after the students. A student read before them
// keeps the default regimes, made for him, rather than being left out.
TEST_F(Eleves, AStudentOfALayoutWithoutRegimesIsKeptWhenTheRegimesAreNotYetMade) {
  // The references other than the regimes are all made first: a missing place would have the
  // student refused for a reason this test is not about.
  References r;
  ASSERT_TRUE(WinPays::CreerPays("Pologne", "polonaise", "PL"));
  r.pays = WinPays::Unite().NumeroCourant();
  ASSERT_TRUE(WinLieu::CreerLieu("Varsovie"));
  r.lieu = WinLieu::Unite().NumeroCourant();
  ASSERT_TRUE(WinMEF::CreerMEF("2GT", "", "2NDE", "SECONDE GENERALE", false));
  r.mef = WinMEF::Unite().NumeroCourant();
  r.eleveGEP = InsererArticleDe("ELEVEGEP", 5);
  ASSERT_TRUE(WinVille::CreerVille("Paris"));
  r.ville = WinVille::Unite().NumeroCourant();
  r.division = DivisionGEPDeTest("2NDE A");
  // The new base may already hold regimes, so both stores are made again, empty, to reach the
  // state met halfway through the loading of an older file.
  for (const char* table : {"REGIME", "REGIMESORTIE"})
    NetBase::Courante()->TableParNom(table)->RecreerStock();
  ASSERT_EQ(WinRegime::NombreDeRegimes(), 0u);
  // Takes the last row, the 192-byte layout. The assertion after it catches a reordering of the
  // table that would put a layout with regimes there.
  const Disposition& sansRegimes = Dispositions[std::size(Dispositions) - 1];
  ASSERT_EQ(sansRegimes.regime, 0u);
  TEleve e{};
  // The bytes are a temporary object that lives until the end of this full expression, so the
  // pointer given to Lire stays valid during the call but must not be kept after it.
  ASSERT_TRUE(WinEleve::Unite().Lire(WinEleve::Unite().DispositionDe(sansRegimes.version),
                                     Fichier(sansRegimes, r, 0).data(), &e, 0x40, 0));
  ASSERT_TRUE(WinRegime::AllerAuRegimeParDefaut());
  EXPECT_EQ(e.Regime, WinRegime::Unite().NumeroCourant());
  EXPECT_NE(e.RegimeSortie, 0u);
  EXPECT_EQ(e.RegimeSortie, UniteTable::NumeroParDefautDe("REGIMESORTIE"));
  // The standard regimes came with the default one, once.
  EXPECT_EQ(WinRegime::NombreDeRegimes(), 4u);
  // The end of a loading asks for the default records again, when the student has already caused
  // them to be made. The four regimes must be found and none added.
  WinRegime::Unite().CreerParDefaut();
  EXPECT_EQ(WinRegime::NombreDeRegimes(), 4u);
}

// Saves two students, one with a valid division name and one without, and reads them back. The
// name is emptied on loading, and the student himself is kept.
TEST_F(Eleves, AGEPDivisionNameThatNamesNoDivisionIsEmptiedOnLoading) {
  DossierTemporaire dossier;
  ASSERT_NE(DivisionGEPDeTest("2NDE A"), 0u);
  ASSERT_NE(Eleve("Curie", "Ève"), 0u);
  ASSERT_TRUE(WinEleve::ModifierNomDivisionGEPEleveCourant("2NDE A"));
  ASSERT_NE(Eleve("Curie", "Irène"), 0u);
  // As a damaged file may hold it.
  WinEleve::Unite().Tampon()->NomDivisionGEP = "1ERE Z";
  // The setter would refuse a name that belongs to no division, so the name was put into the
  // buffer directly. Modifier then stores it in the current student, Irène, the last one created.
  ASSERT_TRUE(Xi::Modifier(WinEleve::Unite().Handle()));
  ASSERT_TRUE(bases_.Enregistrer(dossier.fichier("Eleves.ZEM")));
  ASSERT_TRUE(bases_.Charger(dossier.fichier("Eleves.ZEM")));
  EXPECT_EQ(WinEleve::NombreDEleves(), 2u);
  // The names are given in other letter case than they were stored, which the search must ignore.
  // The date 0 is the one both students were created with.
  ASSERT_TRUE(WinEleve::AllerAuEleveDeNomPrenomDate("CURIE", "ève", 0));
  EXPECT_EQ(WinEleve::Unite().Tampon()->NomDivisionGEP.str(), "2NDE A");
  ASSERT_TRUE(WinEleve::AllerAuEleveDeNomPrenomDate("Curie", "Irène", 0));
  EXPECT_EQ(WinEleve::Unite().Tampon()->NomDivisionGEP.str(), "");
}

// ---- Matching incoming students

class ElevesEntrants : public Eleves {
 protected:
  // The base must be made by the parent's SetUp before students can be put into it. The students
  // are created in a fixed order, on which the tests of the first match and of the walk rely.
  void SetUp() override {
    Eleves::SetUp();
    dupont_ = Eleve("DUPONT", "Jean", Date(2010, 3, 1));
    // Both setters act on the current student, so they must stay between the creation of DUPONT
    // and that of the next one.
    ASSERT_TRUE(WinEleve::ModifierNumeroNationalEleveCourant("NAT1"));
    ASSERT_TRUE(WinEleve::ModifierNumeroDansEtablissementEleveCourant("00123AB"));
    lefevre_ = Eleve("Lefèvre", "Marie-Claire", Date(2011, 5, 2));
    // Two namesakes, differing in letter case and birth date: the date is all that can tell them
    // apart, and a search without it meets both.
    martinJanvier_ = Eleve("MARTIN", "Paul", Date(2010, 1, 1));
    martinFevrier_ = Eleve("Martin", "Paul", Date(2010, 2, 2));
    oeuvre_ = Eleve("Œuvre", "Zoé", Date(2009, 9, 9));
    sansNumero_ = Eleve("SANS", "Numéro", Date(2012, 1, 1));
    // The product is zero as soon as one of the numbers is, so one assertion covers the six
    // creations.
    ASSERT_NE(dupont_ * lefevre_ * martinJanvier_ * martinFevrier_ * oeuvre_ * sansNumero_, 0u);
  }
  static TDateTime Date(int a, int m, int j) { return EncodeDate(a, m, j); }

 public:
  // Public because the case table takes addresses such as &ElevesEntrants::dupont_. A test body
  // belongs to a derived class, and C++ does not let a derived class form a pointer to a protected
  // member through the base class's name.
  std::uint32_t dupont_ = 0, lefevre_ = 0, martinJanvier_ = 0, martinFevrier_ = 0, oeuvre_ = 0,
                sansNumero_ = 0;
};

// Each case fills a candidate that is not in the table, searches with its own set of methods and
// compares the student left current with the expected one.
TEST_F(ElevesEntrants, AnIncomingStudentIsMatchedByItsNumbersNamesAndBirthDate) {
  struct Cas {
    const char* quoi;
    const char* nom;
    const char* prenom;
    TDateTime date;
    const char* national;
    const char* etablissement;
    // The searches allowed, combined as bits. One that is not in the set is not tried, even if the
    // candidate would match by it.
    std::uint8_t recherches;
    bool ambiguAccepte;
    // A pointer to the fixture's field instead of a number, so the table names the student and the
    // number is read when the case is checked.
    std::uint32_t ElevesEntrants::*attendu;  // nil: none
  };
  using C = ElevesEntrants;
  // This set has no ParNomPrenom. The two cases about ambiguous namesakes add it, because their
  // candidates carry no birth date.
  const std::uint8_t import =
      WinEleve::ParNomPrenomDate | WinEleve::ParNomPrenomSansDate | WinEleve::ParNomDateSansPrenom;
  // The second method compares the first word of the first names: "marie-claire Anne" is cut at
  // the blank, not at the hyphen, and so meets Marie-Claire. With ParNomPrenomDate alone the same
  // candidate finds nobody.
  const std::uint8_t gep = WinEleve::ParNomPrenomDate | WinEleve::ParNomPremierPrenomDate;
  // An establishment number is not enough by itself. With 00123AB, the surname DUPONTT is accepted
  // because first name and birth date agree, whereas DUPONT with another first name and another
  // date is refused. An empty number matches nobody, even though several students have none.
  const Cas cas[] = {
      {"the national number, whatever the names", "X", "Y", 0, "NAT1", "",
       WinEleve::ParNumeroNational, false, &C::dupont_},
      {"no national number matches none", "SANS", "Numéro", 0, "", "", WinEleve::ParNumeroNational,
       false, nullptr},
      {"names in other letter case", "dupont", "JEAN", Date(2010, 3, 1), "", "", import, false,
       &C::dupont_},
      {"a surname without its accent, in capitals", "LEFEVRE", "MARIE-CLAIRE", Date(2011, 5, 2), "",
       "", import, false, &C::lefevre_},
      {"a ligature and an accent dropped", "OEUVRE", "ZOE", Date(2009, 9, 9), "", "", import, false,
       nullptr},
      {"the first names' first word, hyphen kept", "Lefèvre", "marie-claire Anne", Date(2011, 5, 2),
       "", "", gep, false, &C::lefevre_},
      {"one more first name is not the same first name", "Lefèvre", "marie-claire Anne",
       Date(2011, 5, 2), "", "", WinEleve::ParNomPrenomDate, false, nullptr},
      {"another birth date", "Lefèvre", "Marie-Claire", Date(2011, 5, 3), "", "", gep, false,
       nullptr},
      {"the birth date tells two namesakes apart", "MARTIN", "paul", Date(2010, 2, 2), "", "",
       import, false, &C::martinFevrier_},
      {"without a date two namesakes are ambiguous", "MARTIN", "Paul", 0, "", "",
       import | WinEleve::ParNomPrenom, false, nullptr},
      {"ambiguity accepted: the first met", "MARTIN", "Paul", 0, "", "",
       import | WinEleve::ParNomPrenom, true, &C::martinJanvier_},
      {"the establishment number with a misspelt surname", "DUPONTT", "Jean", Date(2010, 3, 1), "",
       "00123AB", WinEleve::ParNumeroDansEtablissement, false, &C::dupont_},
      {"the establishment number with the surname alone", "DUPONT", "Pierre", Date(2001, 1, 1), "",
       "00123AB", WinEleve::ParNumeroDansEtablissement, false, nullptr},
      {"no establishment number matches none", "SANS", "Numéro", Date(2012, 1, 1), "", "",
       WinEleve::ParNumeroDansEtablissement, false, nullptr},
      {"an unknown student", "Inconnu", "Paul", Date(2010, 2, 2), "", "", import | gep, true,
       nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    TEleve candidat;
    WinEleve::InitialiserEleve(candidat);
    candidat.Nom = c.nom;
    candidat.Prenom = c.prenom;
    candidat.Date = c.date;
    candidat.NumeroNational = c.national;
    candidat.NumeroDansEtablissement = c.etablissement;
    // Keeps a copy of the candidate, since the search must leave its argument as it was.
    const TEleve avant = candidat;
    const bool trouve =
        WinEleve::ChercherEleveCorrespondant(candidat, c.recherches, c.ambiguAccepte);
    EXPECT_EQ(trouve, c.attendu != nullptr);
    if (trouve && c.attendu) {
      // A match is reported by making the student found the current one, so its number has to be
      // read before anything else moves in the table.
      EXPECT_EQ(WinEleve::Unite().NumeroCourant(), this->*c.attendu);
    }
    // Comparing the raw bytes covers the whole record, including the fields that the case did not
    // fill.
    EXPECT_EQ(std::memcmp(&avant, &candidat, sizeof candidat), 0);
  }
}

TEST_F(ElevesEntrants, TheAccentFreeFormsOfANameAndTheFirstWordOfFirstNames) {
  // The accent and the cedilla go while the letter case stays; the second form puts the result in
  // capitals too.
  EXPECT_EQ(WinEleve::SansAccents("Lefèvre-Çà"), "Lefevre-Ca");
  EXPECT_EQ(WinEleve::MajusculesSansAccents("Lefèvre-Çà"), "LEFEVRE-CA");
  const std::pair<const char*, const char*> prenoms[] = {
      {"Jean Paul", "Jean"}, {"  Jean", "Jean"}, {"Jean", "Jean"}, {"   ", ""}, {"", ""}};
  for (const auto& [prenom, premier] : prenoms) {
    // PremierPrenomEleveCourant reads the current student, so each round returns to the same one
    // and gives it new first names. Leading blanks are skipped, and first names made of blanks
    // alone give an empty text.
    ASSERT_TRUE(WinEleve::AllerAuEleve(dupont_));
    ASSERT_TRUE(WinEleve::ModifierPrenomEleveCourant(prenom));
    EXPECT_EQ(WinEleve::PremierPrenomEleveCourant(), premier) << prenom;
  }
  EXPECT_EQ(WinEleve::NomPremierPrenomEleve(lefevre_), "Lefèvre Marie-Claire");
  EXPECT_EQ(WinEleve::PremierPrenomNomEleve(lefevre_), "Marie-Claire Lefèvre");
  EXPECT_EQ(WinEleve::NomPrenomEleve(martinJanvier_), "MARTIN Paul");
  EXPECT_EQ(WinEleve::NomPrenomEleve(999), "");
  // The leading digits are read and the rest is dropped: 00123AB gives 123. A text that starts
  // with a letter, or an empty one, gives 0.
  EXPECT_EQ(WinEleve::NumeroDansEtablissementEnEntier("00123AB"), 123);
  EXPECT_EQ(WinEleve::NumeroDansEtablissementEnEntier("A0123"), 0);
  EXPECT_EQ(WinEleve::NumeroDansEtablissementEnEntier(""), 0);
}

TEST_F(ElevesEntrants, TheExtractedStudentsComeFirst) {
  EXPECT_EQ(WinEleve::NombreDElevesExtraits(), 0u);
  for (std::uint32_t e : {lefevre_, oeuvre_}) {
    ASSERT_TRUE(WinEleve::AllerAuEleve(e));
    WinEleve::Unite().Tampon()->EstExtrait = true;
    ASSERT_TRUE(Xi::Modifier(WinEleve::Unite().Handle()));
  }
  EXPECT_EQ(WinEleve::NombreDElevesExtraits(), 2u);
  std::vector<std::uint32_t> vus;
  WinEleve::ParcourirElevesExtraits([&] {
    vus.push_back(WinEleve::Unite().NumeroCourant());
    // Returning false lets the walk continue; true would end it after the first extracted student.
    return false;
  });
  EXPECT_EQ(vus, (std::vector<std::uint32_t>{lefevre_, oeuvre_}));
  // The records are changed and stored from within the walk itself. The count afterwards shows
  // that none was skipped, although the flag changed under the walk.
  WinEleve::ParcourirEleves(0, [] {
    WinEleve::Unite().Tampon()->EstExtrait = true;
    Xi::Modifier(WinEleve::Unite().Handle());
    return false;
  });
  EXPECT_EQ(WinEleve::NombreDElevesExtraits(), WinEleve::NombreDEleves());
  ASSERT_TRUE(WinEleve::AllerAuEleve(dupont_));
  EXPECT_EQ(WinEleve::TexteEstExtraitEleveCourant(), "Vrai");
}

// ---- Keys, setters, checks and dump

TEST_F(Eleves, TwoStudentsMayNotShareTheirNamesAndBirthDateWhateverTheCase) {
  // The key is made of surname, first name and birth date, without regard to case. The same names
  // are refused on day 40000 and accepted on day 40001.
  const std::uint32_t jean = Eleve("Dupont", "Jean", 40000);
  ASSERT_NE(jean, 0u);
  EXPECT_EQ(Eleve("DUPONT", "jean", 40000), 0u);
  const std::uint32_t autre = Eleve("DUPONT", "jean", 40001);
  ASSERT_NE(autre, 0u);
  ASSERT_TRUE(WinEleve::AllerAuEleve(autre));
  // The key binds the setters as well: moving this student to day 40000 would make him a double of
  // the first, so the change is refused.
  EXPECT_FALSE(WinEleve::ModifierDateEleveCourant(40000));
  EXPECT_TRUE(WinEleve::ModifierNomEleveCourant("Dupont-Martin de la Grande Rivière"));
  // The surname is cut at 25 characters, and the setter still answers true.
  EXPECT_EQ(WinEleve::NomEleveCourant(), "Dupont-Martin de la Grand");
  // A regime is required; a town, place or formation must exist or be none.
  EXPECT_FALSE(WinEleve::ModifierRegimeEleveCourant(0));
  EXPECT_FALSE(WinEleve::ModifierVilleEleveCourant(42));
  EXPECT_TRUE(WinEleve::ModifierVilleEleveCourant(0));
  EXPECT_FALSE(WinEleve::ModifierLieuEleveCourant(42));
  // The division does not exist yet, hence the refusal. The same call succeeds further down, once
  // it has been created.
  EXPECT_FALSE(WinEleve::ModifierNomDivisionGEPEleveCourant("2NDE A"));
  ASSERT_NE(DivisionGEPDeTest("2NDE A"), 0u);
  ASSERT_TRUE(WinEleve::AllerAuEleve(autre));
  EXPECT_TRUE(WinEleve::ModifierNomDivisionGEPEleveCourant("2NDE A"));
  EXPECT_TRUE(WinEleve::ModifierNomDivisionGEPEleveCourant(""));
}

TEST_F(Eleves, EachCheckRepairsOneReferenceAPass) {
  ASSERT_TRUE(WinLieu::CreerLieu("Lyon"));
  const std::uint32_t lyon = WinLieu::Unite().NumeroCourant();
  ASSERT_TRUE(WinMEF::CreerMEF("6E", "", "6EME", "SIXIEME", false));
  const std::uint32_t sixieme = WinMEF::Unite().NumeroCourant();
  const std::uint32_t e = Eleve("Curie", "Ève");
  ASSERT_TRUE(WinEleve::ModifierLieuEleveCourant(lyon));
  ASSERT_TRUE(WinEleve::ModifierMEFEleveCourant(sixieme));
  // The place and the formation are gone without the student knowing it.
  for (TUniteTable* u : {static_cast<TUniteTable*>(&WinLieu::Unite()),
                         static_cast<TUniteTable*>(&WinMEF::Unite())}) {
    // The records are removed straight from their stores. SupprimerLieu and SupprimerMEF would
    // clear the student's references too, leaving nothing for the check to find.
    ASSERT_TRUE(u->AllerA(u == &WinLieu::Unite() ? lyon : sixieme));
    ASSERT_TRUE(Xi::Supprimer(u->Handle()));
  }
  // The answer must be waiting before the first check, which shows a message.
  reponses_.Repondre(mrOk);
  ASSERT_TRUE(WinEleve::AllerAuEleve(e));
  // The first argument asks for the repair and the second for the message. This call reports the
  // place and leaves it; the next one clears it silently, which is why a single text is expected
  // at the end.
  EXPECT_FALSE(WinEleve::VerifierEleveCourant(false, true));
  EXPECT_EQ(Article(WinEleve::Unite(), e).Lieu, lyon);
  EXPECT_FALSE(WinEleve::VerifierEleveCourant(true, false));
  EXPECT_EQ(Article(WinEleve::Unite(), e).Lieu, 0u);
  // The pass stops at the reference it repaired, so the formation is still wrong and takes another
  // pass. A check answers true once it finds nothing left to repair.
  EXPECT_EQ(Article(WinEleve::Unite(), e).MEF, sixieme);
  ASSERT_TRUE(WinEleve::AllerAuEleve(e));
  EXPECT_FALSE(WinEleve::VerifierEleveCourant(true, false));
  EXPECT_EQ(Article(WinEleve::Unite(), e).MEF, 0u);
  ASSERT_TRUE(WinEleve::AllerAuEleve(e));
  EXPECT_TRUE(WinEleve::VerifierEleveCourant(true, true));
  EXPECT_EQ(Textes(),
            (std::vector<std::string>{"NumeroLieu incorrect pour le eleve Eleve : N°1;"}));
  // The dump of the student.
  EXPECT_EQ(WinEleve::DecrireEleve(e, {0}, "", 0, false, false), "Eleve : N°1;");
  // A birth date of 0 and a town of none are both shown as an empty value, not as 0.
  EXPECT_EQ(WinEleve::DecrireEleve(e, {3, 4, 9, 12, 14, 21, 25}, "", 0, false, false),
            "Eleve : Nom = 'Curie'; Prenom = 'Ève'; Date = ; Sexe = M; Redoublant = Faux; "
            "AvecSMS = NON; Ville = ;");
  // The 7 is the number of blanks put in front of the text, here that of a student who does not
  // exist.
  EXPECT_EQ(WinEleve::DecrireEleve(12, {0}, "", 7, false, false), "       Eleve N°12 inconnu");
}

// Each reset gives the field its default and answers false, so that a walk
// that uses it as its action goes to its end.
TEST_F(Eleves, EveryResetAnswersFalseAndAWalkOfItGoesToItsEnd) {
  // One row per reference. The field and its reset are kept as pointers so that the same steps run
  // on all of them.
  struct Cas {
    const char* table;
    std::uint32_t TEleve::*champ;
    bool (*retablir)();
    std::function<bool()> creer;  // a record other than the default one, current
  };
  const Cas cas[] = {
      {"LIEU", &TEleve::Lieu, &WinEleve::RetablirLieuEleveCourant,
       [] { return WinLieu::CreerLieu("Lyon"); }},
      {"PAYS", &TEleve::Pays, &WinEleve::RetablirPaysEleveCourant,
       [] { return WinPays::CreerPays("Pologne", "polonaise", "PL"); }},
      {"MEF", &TEleve::MEF, &WinEleve::RetablirMEFEleveCourant,
       [] { return WinMEF::CreerMEF("6E", "", "6EME", "SIXIEME", false); }},
      {"REGIME", &TEleve::Regime, &WinEleve::RetablirRegimeEleveCourant,
       [] { return WinRegime::CreerRegime("Internat de la ville"); }},
      {"REGIMESORTIE", &TEleve::RegimeSortie, &WinEleve::RetablirRegimeSortieEleveCourant,
       [] { return WinRegimeSortie::CreerRegimeSortie("LIB", "Libre"); }},
      {"VILLE", &TEleve::Ville, &WinEleve::RetablirVilleEleveCourant,
       [] { return WinVille::CreerVille("Orsay"); }},
      {"ELEVEGEP", &TEleve::EleveGEP, &WinEleve::RetablirEleveGEPEleveCourant,
       [] { return InsererArticleDe("ELEVEGEP", 77) != 0; }},
  };
  const std::uint32_t e = Eleve("Curie", "Ève");
  const std::uint32_t autre = Eleve("Curie", "Irène");
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.table);
    const std::uint32_t parDefaut = UniteTable::NumeroParDefautDe(k.table);
    ASSERT_TRUE(k.creer());
    // Creating the record made it current in its table, so its number is read from there. The
    // assertions that follow make sure that a reset has something to change.
    const std::uint32_t numero = UniteTable::Trouver(k.table)->NumeroCourant();
    ASSERT_NE(numero, 0u);
    ASSERT_NE(numero, parDefaut);
    for (std::uint32_t n : {e, autre}) {
      ASSERT_TRUE(WinEleve::AllerAuEleve(n));
      // Both students receive the reference directly in the buffer, since one body serves all
      // seven fields and has no setter by name to call.
      WinEleve::Unite().Tampon()->*k.champ = numero;
      ASSERT_TRUE(Xi::Modifier(WinEleve::Unite().Handle()));
    }
    ASSERT_TRUE(WinEleve::AllerAuEleve(e));
    EXPECT_FALSE(k.retablir());
    EXPECT_EQ(Article(WinEleve::Unite(), e).*k.champ, parDefaut);
    // The walk over the students of the record, the reset as its action.
    ASSERT_TRUE(WinEleve::AllerAuEleve(e));
    // The direct reset above took this student out of the record's users, so the reference is put
    // back to give the walk two students to visit.
    WinEleve::Unite().Tampon()->*k.champ = numero;
    ASSERT_TRUE(Xi::Modifier(WinEleve::Unite().Handle()));
    // The reset alters the very field by which the walk selects its students. Had it answered
    // true, the walk would have ended at the first student and left the second with the old
    // reference.
    EXPECT_FALSE(WinEleve::Unite().ParcourirDe(k.champ, numero, k.retablir));
    EXPECT_EQ(Article(WinEleve::Unite(), e).*k.champ, parDefaut);
    EXPECT_EQ(Article(WinEleve::Unite(), autre).*k.champ, parDefaut);
  }
  EXPECT_TRUE(WinTraitement::Commandes().empty());
}

// The dump names the records of the student's GEP division and GEP student
// by their Idents when asked, and with the records referred to shows them.
TEST_F(Eleves, TheDumpNamesTheGEPDivisionAndStudentAndShowsThem) {
  // The division's Ident is not its number.
  WinDivisionGEP::Unite().FixerDernierIdent(40);
  const std::uint32_t division = DivisionGEPDeTest("2NDE A");
  WinEleveGEP::Unite().FixerDernierIdent(40);
  const std::uint32_t gep = InsererArticleDe("ELEVEGEP", 41);
  ASSERT_NE(division * gep, 0u);
  ASSERT_EQ(IdentDans("ELEVEGEP", gep), 41u);
  const std::uint32_t identDivision = IdentDans("DIVISIONGEP", division);
  ASSERT_NE(identDivision, division);
  const std::uint32_t e = Eleve("Curie", "Ève");
  ASSERT_TRUE(WinEleve::ModifierNomDivisionGEPEleveCourant("2NDE A"));
  WinEleve::Unite().Tampon()->EleveGEP = gep;
  ASSERT_TRUE(Xi::Modifier(WinEleve::Unite().Handle()));
  // The fifth argument chooses between the two: false shows the numbers, true the Idents. The
  // sixth adds the records referred to.
  EXPECT_EQ(WinEleve::DecrireEleve(e, {15, 16}, "", 0, false, false),
            "Eleve : DivisionGEP = " + std::to_string(division) +
                "; EleveGEP = " + std::to_string(gep) + ";");
  EXPECT_EQ(WinEleve::DecrireEleve(e, {15, 16}, "", 0, true, false),
            "Eleve : DivisionGEP = " + std::to_string(identDivision) + "; EleveGEP = 41;");
  const std::string avec = WinEleve::DecrireEleve(e, {15, 16}, "", 0, false, true);
  // The expected text is built from the dumps of the two tables themselves, each on its own line
  // and indented by 2. What is tested is their order, their field lists and the arguments passed
  // on, not their wording.
  EXPECT_EQ(avec, WinEleve::DecrireEleve(e, {15, 16}, "", 0, false, false) + "\r\n" +
                      WinDivisionGEP::DecrireDivisionGEP(division, {3, 4, 5, 6, 7, 8}, "", 2,
                                                         false, true) +
                      "\r\n" +
                      WinEleveGEP::DecrireEleveGEP(gep, {3, 4, 9, 10, 11, 12, 13}, "", 2, false,
                                                   true));
  // Without a division name, no division is shown.
  ASSERT_TRUE(WinEleve::AllerAuEleve(e));
  ASSERT_TRUE(WinEleve::ModifierNomDivisionGEPEleveCourant(""));
  EXPECT_EQ(WinEleve::DecrireEleve(e, {15}, "", 0, true, true), "Eleve : DivisionGEP = 0;");
}

TEST_F(Eleves, ACheckOnAGEPDivisionNameThatNamesNoDivisionEmptiesIt) {
  ASSERT_NE(DivisionGEPDeTest("2NDE A"), 0u);
  const std::uint32_t e = Eleve("Curie", "Ève");
  ASSERT_TRUE(WinEleve::ModifierNomDivisionGEPEleveCourant("2NDE A"));
  // Written past the setter, which would refuse it: 2NDE A exists in this base and 2NDE B does
  // not.
  WinEleve::Unite().Tampon()->NomDivisionGEP = "2NDE B";
  ASSERT_TRUE(Xi::Modifier(WinEleve::Unite().Handle()));
  reponses_.Repondre(mrOk);
  // False tells that something was wrong, even though it has now been repaired. The second call at
  // the end finds the table in order and shows no message, so one scripted answer is enough.
  EXPECT_FALSE(WinEleve::VerifierTableEleve(true, true));
  EXPECT_EQ(Article(WinEleve::Unite(), e).NomDivisionGEP.str(), "");
  EXPECT_EQ(Textes(),
            (std::vector<std::string>{"NomDivisionGEP incorrect pour le eleve Eleve : N°1;"}));
  EXPECT_TRUE(WinEleve::VerifierTableEleve(true, true));
}

// ---- Deletions of the records students refer to

TEST_F(Eleves, ADeletedPlaceFormationOrDivisionLeavesTheStudentsWithoutIt) {
  ASSERT_TRUE(WinLieu::CreerLieu("Lyon"));
  const std::uint32_t lyon = WinLieu::Unite().NumeroCourant();
  ASSERT_TRUE(WinMEF::CreerMEF("6E", "", "6EME", "SIXIEME", false));
  const std::uint32_t sixieme = WinMEF::Unite().NumeroCourant();
  const std::uint32_t division = DivisionGEPDeTest("6A");
  const std::uint32_t e = Eleve("Curie", "Ève");
  ASSERT_TRUE(WinEleve::ModifierLieuEleveCourant(lyon));
  ASSERT_TRUE(WinEleve::ModifierMEFEleveCourant(sixieme));
  ASSERT_TRUE(WinEleve::ModifierNomDivisionGEPEleveCourant("6A"));
  const std::uint32_t autre = Eleve("Curie", "Irène");
  ASSERT_TRUE(WinLieu::AllerAuLieu(lyon));
  EXPECT_TRUE(WinLieu::EstLieuUtilise());
  EXPECT_EQ(WinLieu::UtilisationsLieuCourant(6), 2u);
  // Neither student was given a regime, so both hold the default one and count for it.
  EXPECT_EQ(WinEleve::NombreDElevesDeRegime(WinEleve::Unite().Valeur(e, &TEleve::Regime)), 2u);
  ASSERT_TRUE(WinMEF::AllerAuMEF(sixieme));
  EXPECT_EQ(WinEleve::NombreDElevesDeMEFCourant(), 1u);
  // Being in use does not prevent these deletions: the three of them succeed and the student loses
  // the references while remaining in the table.
  EXPECT_TRUE(WinLieu::SupprimerLieu(lyon, false));
  EXPECT_TRUE(WinMEF::SupprimerMEF(sixieme, false));
  EXPECT_TRUE(WinDivisionGEP::SupprimerDivisionGEP(division, false));
  const TEleve apres = Article(WinEleve::Unite(), e);
  EXPECT_EQ(apres.Lieu, 0u);
  EXPECT_EQ(apres.MEF, 0u);
  // The student holds the division by name, so the deletion has to empty the name as the others
  // reset a number.
  EXPECT_EQ(apres.NomDivisionGEP.str(), "");
  EXPECT_EQ(WinEleve::NombreDEleves(), 2u);
  EXPECT_NE(autre, 0u);
  // A place nobody is born in is not in use.
  ASSERT_TRUE(WinLieu::CreerLieu("Nantes"));
  EXPECT_FALSE(WinLieu::EstLieuUtilise());
}

// ---- Merge

TEST_F(Eleves, AMergedStudentTakesTheCopiesOfItsReferencesItsTownIncluded) {
  // The target numbers its towns otherwise than the source.
  ASSERT_TRUE(WinVille::CreerVille("Brest"));
  // Quimper comes second here and first in the source. A town number carried over untranslated
  // would therefore lead the student to Brest.
  ASSERT_TRUE(WinVille::CreerVille("Quimper"));
  const std::uint32_t quimperCible = WinVille::Unite().NumeroCourant();
  const std::uint32_t curieCible = Eleve("Curie", "Ève", 40000);
  // Base 1 becomes the current one, so all the records created from here on belong to the source.
  bases_.Nouvelle(1);
  ASSERT_TRUE(WinVille::CreerVille("Quimper"));
  const std::uint32_t quimper = WinVille::Unite().NumeroCourant();
  ASSERT_TRUE(WinVille::CreerVille("Morlaix"));
  const std::uint32_t morlaix = WinVille::Unite().NumeroCourant();
  ASSERT_NE(quimper, quimperCible);
  ASSERT_TRUE(WinLieu::CreerLieu("Lyon"));
  const std::uint32_t lyon = WinLieu::Unite().NumeroCourant();
  ASSERT_NE(Eleve("Le Goff", "Yann"), 0u);
  ASSERT_TRUE(WinEleve::ModifierVilleEleveCourant(quimper));
  ASSERT_TRUE(WinEleve::ModifierLieuEleveCourant(lyon));
  ASSERT_NE(Eleve("Kervella", "Anne"), 0u);
  ASSERT_TRUE(WinEleve::ModifierVilleEleveCourant(morlaix));
  ASSERT_TRUE(WinEleve::ModifierEmailEleveCourant("anne@lycee.fr"));
  // Set on one of the two new students, to show that the merge carries the flag over for her and
  // does not set it for the other.
  WinEleve::Unite().Tampon()->EstExtrait = true;
  ASSERT_TRUE(Xi::Modifier(WinEleve::Unite().Handle()));
  // Already in the target: stands for it.
  ASSERT_NE(Eleve("CURIE", "ève", 40000), 0u);
  ASSERT_TRUE(WinEleve::ModifierEmailEleveCourant("autre@lycee.fr"));
  // The target must be current again before the merge and for the checks after it, which read the
  // tables of the current base.
  NetBase::BaseCourante = 0;
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  // One student was in the target and three are in the source, one of whom is the same person in
  // other letter case: 1 + 3 - 1 = 3.
  EXPECT_EQ(WinEleve::NombreDEleves(), 3u);
  ASSERT_TRUE(WinEleve::AllerAuEleveDeNomPrenomDate("Le Goff", "Yann", 0));
  EXPECT_EQ(WinEleve::Unite().Tampon()->Ville, quimperCible);
  EXPECT_EQ(WinEleve::LieuEleveCourant(), "Lyon");
  EXPECT_FALSE(WinEleve::Unite().Tampon()->EstExtrait);
  ASSERT_TRUE(WinEleve::AllerAuEleveDeNomPrenomDate("Kervella", "Anne", 0));
  EXPECT_EQ(WinEleve::VilleEleveCourant(), "Morlaix");
  EXPECT_TRUE(WinEleve::Unite().Tampon()->EstExtrait);
  // The student already present keeps his own values: the address given to his double in the
  // source is not copied.
  EXPECT_EQ(Article(WinEleve::Unite(), curieCible).Email.str(), "");
  // The translations are still held after the merge, so they are released here before another test
  // runs.
  WinTranslation::Liberer();
}

TEST_F(Eleves, AMergedStudentWhoseTownHasNoCopyKeepsNoTown) {
  bases_.Nouvelle(1);
  ASSERT_TRUE(WinVille::CreerVille("Quimper"));
  ASSERT_NE(Eleve("Le Goff", "Yann"), 0u);
  // Creating the student did not move the town table, whose current record is still Quimper. This
  // valid town is then replaced by a number the setter would refuse.
  ASSERT_TRUE(WinEleve::ModifierVilleEleveCourant(WinVille::Unite().NumeroCourant()));
  // A town that is no record, as a damaged base may hold it.
  WinEleve::Unite().Tampon()->Ville = 99;
  ASSERT_TRUE(Xi::Modifier(WinEleve::Unite().Handle()));
  NetBase::BaseCourante = 0;
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  ASSERT_TRUE(WinEleve::AllerAuEleveDeNomPrenomDate("Le Goff", "Yann", 0));
  // Keeping the 99 would leave a reference to no town, or to an unrelated one created later under
  // that number. The student is merged all the same.
  EXPECT_EQ(WinEleve::Unite().Tampon()->Ville, 0u);
  WinTranslation::Liberer();
}

}  // namespace
}  // namespace zem::tests
