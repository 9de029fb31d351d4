// Serialisable objects, coded values (passwords), comparison and parameters.

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "framework/ApplicationCorvane.h"
#include "framework/Codage.h"
#include "framework/Comparable.h"
#include "framework/DateHeure.h"
#include "framework/Exceptions.h"
#include "framework/Parametre.h"
#include "framework/Serializable.h"
#include "framework/Traceur.h"
#include "support/HorlogeFixe.h"
#include "support/Octets.h"

namespace zem {
namespace {

using tests::HorlogeFixe;

using tests::Octets;

// A writer and a reader over memory, noting every primitive.
class Memoire : public IEcrivain, public ILecteur {
 public:
  virtual ~Memoire() = default;
  // Writes the length, then the bytes. The two inner calls each add a line to the journal, and
  // both are taken off again so that a text leaves a single entry.
  void EcrireTexte(std::string_view texte) override {
    journal.push_back("texte " + std::string(texte));
    EcrireEntier(static_cast<std::int32_t>(texte.size()));
    EcrireOctets(texte.data(), texte.size());
    journal.pop_back();
    journal.pop_back();
  }
  // Writes four bytes, lowest first: 258 gives 02 01 00 00. The shift is done on the unsigned
  // value so that negative numbers go through bit for bit.
  void EcrireEntier(std::int32_t valeur) override {
    journal.push_back("entier " + std::to_string(valeur));
    for (int i = 0; i < 4; ++i)
      donnees += static_cast<char>((static_cast<std::uint32_t>(valeur) >> (8 * i)) & 0xFF);
  }
  void EcrireOctets(const void* octets, std::size_t nombre) override {
    journal.push_back("octets " + std::to_string(nombre));
    donnees.append(static_cast<const char*>(octets), nombre);
  }
  std::string LireTexte() override {
    const auto n = static_cast<std::size_t>(LireEntier());
    std::string s(n, '\0');
    LireOctets(s.data(), n);
    return s;
  }
  std::int32_t LireEntier() override {
    std::uint32_t v = 0;
    // The bytes are unsigned so that one above 0x7F does not spread its sign over the higher bits
    // when it is put back in place.
    unsigned char o[4];
    LireOctets(o, 4);
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(o[i]) << (8 * i);
    return static_cast<std::int32_t>(v);
  }
  void LireOctets(void* octets, std::size_t nombre) override {
    // Compares with what is left rather than adding to position, so that a huge count cannot
    // overflow. As position moves only after this check, it never passes the end and the
    // subtraction cannot wrap.
    if (nombre > donnees.size() - position) throw EInOutError("Lecture au-del\xE0 de la fin");
    std::memcpy(octets, donnees.data() + position, nombre);
    position += nombre;
  }
  std::string donnees;
  std::size_t position = 0;
  // Notes writes only; reads leave no entry.
  std::vector<std::string> journal;
};

// Fixed clock at day 45537 and a fraction whose low bytes are not zero.
constexpr TDateTime Instant = 45537.3;

TEST(Codage, KnownCodesAtAFixedClock) {
  // The code depends on the time, so the clock must be set before Coder is called, or the expected
  // bytes would not match.
  HorlogeFixe horloge(Instant);
  struct Cas {
    std::string clair;
    std::string code;
    std::string decode;
  } cas[] = {
      {"",
       Octets({0xE9, 0xD0, 0xC7, 0xE9, 0x11, 0xB3, 0xC7, 0x2C, 0x47, 0xA8, 0x76, 0xE8, 0x9A, 0x02,
               0xC3, 0x5C}),
       ""},
      {"secret",
       Octets({0xE9, 0xD0, 0xC7, 0xE9, 0x62, 0xE2, 0x91, 0x6B, 0x11, 0xEB, 0x42, 0xE9, 0x9A, 0x04,
               0xC7, 0x5F}),
       "secret"},
      {"\xE9l\xE8ve",
       Octets({0xE9, 0xD0, 0xC7, 0xE9, 0xF8, 0xEB, 0x1A, 0x6F, 0x11, 0x9F, 0x76, 0xE8, 0x9A, 0x02,
               0xC3, 0x5C}),
       "\xE9l\xE8ve"},
      {"abcdefghijkl",
       Octets({0xE9, 0xD0, 0xC7, 0xE9, 0x70, 0xE5, 0x91, 0x7D, 0x11, 0xF9, 0x25, 0xB5, 0xC6, 0x5B,
               0x9F, 0x04}),
       "abcdefghijkl"},
      {"abcdefghijklm",
       Octets({0xE9, 0xD0, 0xC7, 0xE9, 0x70, 0xE5, 0x91, 0x7D, 0x11, 0xF9, 0x25, 0xB5, 0xC6, 0x5B,
               0x9F, 0x04}),
       "abcdefghijkl"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.clair);
    const std::string code = TMotDePasse::Coder(c.clair, "");
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(code.size(), 16u);
    EXPECT_EQ(TMotDePasse::Decoder(code), c.decode);
    // The default key is the one given when none is.
    EXPECT_EQ(TMotDePasse::Coder(c.clair, CleCodageParDefaut), code);
  }
  // Twelve is also where the clear text is cut: the text of 13 letters has the same code as its
  // first 12 and decodes to them. The code itself takes 16 bytes whatever the text.
  EXPECT_EQ(TMotDePasse::LongueurCode(), 12);
  EXPECT_EQ(TMotDePasse::Decoder(""), "");
}

TEST(Codage, SaltChangesWithTheClockAndKeyOnlyFeedsIt) {
  std::string premier, second, autreCle;
  {
    HorlogeFixe h(Instant);
    premier = TMotDePasse::Coder("secret", "");
    // Same clock and same text as the line above, so only the key can make this code differ.
    autreCle = TMotDePasse::Coder("secret", "Cl\xE9!");
  }
  {
    // One second later, as a TDateTime counts in days.
    HorlogeFixe h(Instant + 1.0 / 86400);
    second = TMotDePasse::Coder("secret", "");
  }
  EXPECT_NE(premier, second);
  EXPECT_NE(premier, autreCle);
  EXPECT_EQ(TMotDePasse::Decoder(second), "secret");
  // Decoder receives no key, yet finds the text coded with another one: the key is not needed to
  // read a code back.
  EXPECT_EQ(TMotDePasse::Decoder(autreCle), "secret");
  TMotDePasse a, b;
  a.SetCode(premier);
  b.SetCode(second);
  // The two codes differ but their clear texts are equal, so the comparison must work on decoded
  // values.
  EXPECT_EQ(a.Comparer(&b, 0), 0);
  // A short key is completed, never read past its end.
  EXPECT_EQ(TMotDePasse::Decoder(TMotDePasse::Coder("x", "k")), "x");
}

TEST(Codage, ComparisonIsByteForByteOnClearTexts) {
  struct Cas {
    const char* a;
    const char* b;
    int attendu;
  } cas[] = {
      {"secret", "secret", 0},
      {"secret", "Secret", 1},       // case counts
      {"eleve", "\xE9l\xE8ve", -1},  // accents count
      {"\xE9l\xE8ve", "\xC9l\xE8ve", 1},
      {"abc", "abcd", -1},
      {"", "", 0},
      {"z", "\xE0", -1},  // by byte value, not by a collation
      {"co-op", "coop", -1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    TMotDePasse a(c.a), b(c.b);
    EXPECT_EQ(a.Comparer(&b, 0), c.attendu);
    // Swapping the sides must give the opposite sign. For "z" and 0xE0 the bytes are compared
    // unsigned, 0x7A before 0xE0; signed bytes would reverse the order.
    EXPECT_EQ(b.Comparer(&a, 0), -c.attendu);
  }
  TMotDePasse m("x");
  TObjetInterfacable autre;
  EXPECT_THROW(m.Comparer(&autre, 0), EInvalidCast);
  // A null pointer is refused with the same exception as an object of another class, not treated
  // as an empty value.
  EXPECT_THROW(m.Comparer(nullptr, 0), EInvalidCast);
}

TEST(Codage, ValueHeldOnlyCoded) {
  TMotDePasse m("secret");
  EXPECT_EQ(m.Code().size(), 16u);
  EXPECT_EQ(m.Code().find("secret"), std::string::npos);
  EXPECT_EQ(m.ValeurClaire(), "secret");
  m.SetValeurClaire("autre");
  EXPECT_EQ(m.ValeurClaire(), "autre");
  TMotDePasse vide;
  // An object made without a value still holds a full code, one that decodes to the empty text.
  EXPECT_EQ(vide.Code().size(), 16u);
  EXPECT_EQ(vide.ValeurClaire(), "");
}

TEST(Codage, RecordBuffers) {
  HorlogeFixe horloge(Instant);
  const std::string code = TMotDePasse::Coder("", "");
  unsigned char zeros[16] = {0, 0, 0x41};  // a NUL in a code is data
  // The expected text is built with explicit lengths, as a plain literal would end at its first
  // NUL. All 16 bytes of the buffer must come back, the trailing zeros included.
  EXPECT_EQ(TMotDePasse::TexteDepuisTampon(zeros), std::string("\0\0A", 3) + std::string(13, '\0'));
  unsigned char champ[16];
  std::memcpy(champ, code.data(), 16);
  EXPECT_EQ(TMotDePasse::TexteDepuisTampon(champ), code);
  EXPECT_EQ(TMotDePasse::TexteDepuisTampon(champ).size(), 16u);
  TMotDePasse m("autre");
  m.SetCodeDepuisTampon(champ);
  EXPECT_EQ(m.Code(), code);
  // The object was made with "autre"; an empty text here shows that the buffer replaced the whole
  // code.
  EXPECT_EQ(m.ValeurClaire(), "");
  EXPECT_EQ(TMotDePasse::Copier(code), code);
}

TEST(Codage, WrittenAndReadBack) {
  TMotDePasse m("secret");
  Memoire memoire;
  m.Ecrire(&memoire, nullptr);
  // The class name goes first, then the length of the code and its bytes. The clear text is not
  // written.
  EXPECT_EQ(memoire.journal,
            (std::vector<std::string>{"texte TMotDePasse", "entier 16", "octets 16"}));
  TMotDePasse lu("autre");
  lu.Lire(&memoire, nullptr);
  EXPECT_EQ(lu.Code(), m.Code());
  EXPECT_EQ(lu.ValeurClaire(), "secret");
  // Everything written was read, class name included; otherwise the next object in a stream would
  // start at the wrong place.
  EXPECT_EQ(memoire.position, memoire.donnees.size());

  // No writer, no reader: nothing happens.
  m.Ecrire(nullptr, nullptr);
  lu.Lire(nullptr, nullptr);
  EXPECT_EQ(lu.ValeurClaire(), "secret");
}

TEST(Codage, CorruptLengthsAreNotTrusted) {
  struct Cas {
    const char* nom;
    std::int32_t longueur;
    std::size_t octetsPresents;
    bool leve;
    std::size_t longueurLue;
  } cas[] = {
      {"empty", 0, 0, false, 0},
      {"negative", -5, 3, false, 0},
      {"longer than the data", 1000000000, 20, true, 0},
      {"huge", std::numeric_limits<std::int32_t>::max(), 16, true, 0},
      {"exact", 5, 5, false, 5},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Memoire memoire;
    // The length is written by hand, without a class name, because the test calls LireDonnees
    // directly and not Lire.
    memoire.EcrireEntier(c.longueur);
    memoire.donnees.append(c.octetsPresents, 'x');
    TMotDePasse m("garde");
    const std::string avant = m.Code();
    if (c.leve) {
      EXPECT_THROW(m.LireDonnees(&memoire, nullptr), EInOutError);
      // The new code must be read in full before it replaces the old one, or a failed read would
      // leave the object half changed.
      EXPECT_EQ(m.Code(), avant);  // unchanged when the read fails
    } else {
      m.LireDonnees(&memoire, nullptr);
      // A negative length reads as an empty code and leaves the bytes that follow alone. A length
      // of 5 is taken as it stands, though a code made by Coder has 16 bytes.
      EXPECT_EQ(m.Code().size(), c.longueurLue);
    }
  }
}

// A serialisable object with data, to check the order of the steps.
class Serie : public TCustomSerializable {
 public:
  const char* NomClasse() const override { return "TSerie"; }
  void EcrireDonnees(IEcrivain* e, TObject*) override { e->EcrireEntier(1); }
  void EcrireSuite(IEcrivain* e, TObject*) override { e->EcrireEntier(2); }
  // Keeps the context it receives, so that the test can check that Ecrire passes it down to the
  // last step.
  void EcrireFin(IEcrivain* e, TObject* contexte) override {
    e->EcrireEntier(3);
    vu = contexte;
  }
  void LireDonnees(ILecteur* l, TObject*) override { lus.push_back(l->LireEntier()); }
  void LireSuite(ILecteur* l, TObject*) override { lus.push_back(l->LireEntier()); }
  void LireFin(ILecteur* l, TObject*) override { lus.push_back(l->LireEntier()); }
  TObject* vu = nullptr;
  std::vector<int> lus;
};

TEST(Serializable, StepsInOrder) {
  Serie s;
  Memoire memoire;
  TObjetInterfacable contexte;
  s.Ecrire(&memoire, &contexte);
  EXPECT_EQ(memoire.journal,
            (std::vector<std::string>{"texte TSerie", "entier 1", "entier 2", "entier 3"}));
  EXPECT_EQ(s.vu, &contexte);
  Serie lu;
  lu.Lire(&memoire, nullptr);
  // Lire takes the class name off the stream first, or the first number read would be the length
  // of that name and not 1.
  EXPECT_EQ(lu.lus, (std::vector<int>{1, 2, 3}));
}

class Nombre : public TCustomComparable {
 public:
  explicit Nombre(int v) : v_(v) {}
  int Comparer(TObject* autre, int option) override {
    // The cast is unchecked, so the other object must be a Nombre.
    const int w = static_cast<Nombre*>(autre)->v_;
    const int sens = option == 1 ? -1 : 1;
    // Gives -1, 0 or 1. Subtracting the two numbers instead could overflow for values far apart.
    return sens * ((v_ > w) - (v_ < w));
  }

 private:
  int v_;
};

TEST(Comparable, OwnComparisonOrAddressOrder) {
  Nombre un(1), deux(2);
  EXPECT_EQ(TCustomComparable::Comparer(&un, &deux, 0), -1);
  EXPECT_EQ(TCustomComparable::Comparer(&deux, &un, 0), 1);
  EXPECT_EQ(TCustomComparable::Comparer(&un, &deux, 1), 1);  // the option reaches it
  EXPECT_EQ(TCustomComparable::Comparer(&un, &un, 0), 0);
  TObjetInterfacable tab[2];
  // Elements of one array lie at rising addresses, so the sign is known here.
  EXPECT_EQ(TCustomComparable::Comparer(&tab[0], &tab[1], 0), -1);
  EXPECT_EQ(TCustomComparable::Comparer(&tab[1], &tab[0], 0), 1);
  EXPECT_EQ(TCustomComparable::Comparer(&tab[0], &tab[0], 0), 0);
  // Only one side comparable: by address.
  const int c = TCustomComparable::Comparer(&un, &tab[0], 0);
  // Two separate objects may lie in either order in memory. The test can only ask that swapping
  // them changes the sign and that they are not found equal.
  EXPECT_EQ(c, -TCustomComparable::Comparer(&tab[0], &un, 0));
  EXPECT_NE(c, 0);
  TMotDePasse a("a"), b("b");
  EXPECT_EQ(TCustomComparable::Comparer(&a, &b, 0), -1);
}

class ParametreNomme : public TCustomParametre {
 public:
  using TCustomParametre::TCustomParametre;
  ~ParametreNomme() override { ++liberes; }
  const char* NomClasse() const override { return "TParametreNomme"; }
  std::string TracerProprietes(TCustomTraceur* t) override { return t->EcrireValeur("Nom", Nom); }
  static int liberes;
};
int ParametreNomme::liberes = 0;

class Parametres : public ::testing::Test {
 protected:
  void SetUp() override {
    // Purging comes before the counter is set to 0, so that objects left by an earlier test are
    // not counted in this one. The pool and the counter are both shared by all tests.
    TApplicationCorvane::PurgerObjets();
    ParametreNomme::liberes = 0;
  }
  void TearDown() override { TApplicationCorvane::PurgerObjets(); }
};

TEST_F(Parametres, AssignAndTrace) {
  ParametreNomme p("Semaines"), q("autre");
  q.IndiceElement = 7;
  q.Assigner(p);
  EXPECT_EQ(q.Nom, "Semaines");
  // The name was copied, but the index that q had before the call is kept.
  EXPECT_EQ(q.IndiceElement, 7);
  TCustomTraceur t;
  EXPECT_EQ(p.Tracer(0, &t), "TParametreNomme  Nom = Semaines");
  // The default tracer is shared and may already hold text, so the test checks only what Resume
  // adds to it. Resume both returns the summary on one line and writes it there on several.
  const std::string avant = TraceurParDefaut()->TexteMemoire();
  EXPECT_EQ(p.Resume(), "TParametreNomme  Nom = Semaines");
  EXPECT_EQ(TraceurParDefaut()->TexteMemoire(), avant + "TParametreNomme\r\n  Nom = Semaines\r\n");
  p.SetTraceActive(false);
  // With tracing off, the summary is empty: even the class name is left out.
  EXPECT_EQ(p.Resume(), "");
  EXPECT_EQ(TCustomParametre().Resume(), "TCustomParametre");
}

TEST_F(Parametres, KeptOnTheStackOrLeftToThePool) {
  {
    ParametreNomme pile("pile");
    EXPECT_EQ(TApplicationCorvane::NombreObjetsAPurger(), 0);
    TApplicationCorvane::PurgerObjets();
    EXPECT_EQ(pile.Nom, "pile");  // a turn of the loop leaves it alone
  }
  // Freed by leaving its scope, not by the purge, and counted once.
  EXPECT_EQ(ParametreNomme::liberes, 1);

  auto* laisse = CreerAPurger<ParametreNomme>("laiss\xE9");
  EXPECT_EQ(laisse->Abandonner(), 1);  // already there, at 0
  auto* garde = CreerAPurger<ParametreNomme>("gard\xE9");
  // The first call takes the object out of the pool and answers true; the second finds nothing to
  // take out. The unique_ptr below can then own it without a purge freeing it as well.
  EXPECT_TRUE(garde->Conserver());
  EXPECT_FALSE(garde->Conserver());
  std::unique_ptr<ParametreNomme> detenteur(garde);
  // Only laisse goes; it must not be used after this line.
  EXPECT_EQ(TApplicationCorvane::PurgerObjets(), 1);
  EXPECT_EQ(ParametreNomme::liberes, 2);
  EXPECT_EQ(detenteur->Nom, "gard\xE9");

  // Left again, then freed by its holder after all: it leaves the pool first.
  EXPECT_EQ(detenteur->Abandonner(), 0);
  detenteur.reset();
  EXPECT_EQ(TApplicationCorvane::NombreObjetsAPurger(), 0);
  EXPECT_EQ(ParametreNomme::liberes, 3);
}

TEST_F(Parametres, ReadFromAReader) {
  Memoire memoire;
  ParametreNomme("x").Ecrire(&memoire, nullptr);
  auto p = TCustomParametre::CreerDepuis<ParametreNomme>(&memoire);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(memoire.position, memoire.donnees.size());
  // The object read belongs to the caller and is not left to the pool.
  EXPECT_EQ(TApplicationCorvane::NombreObjetsAPurger(), 0);
}

}  // namespace
}  // namespace zem
