// The establishments: the main one of every base, numbers unique whatever
// their case, the setters and their commands, the four layouts of the base
// file and the establishment of the parameters of old bases, the texts and
// the dump, the check of the kind, the establishment of an import, and the
// merge with its check.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "OutilsTables.h"
#include "ParametresDeTest.h"
#include "framework/DateHeure.h"
#include "model/WinTranslation.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinGenreEtablissement.h"
#include "model/relations/WinPreference.h"
#include "store/NetBase.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests::etablissements {
namespace {

namespace E = WinEtablissement;
using Octets = std::vector<std::uint8_t>;

// A whole number of days, so it stands for midnight. Tests add 0.5 to reach noon, and use it as a
// date above 0 where a date of 0 means that none is set.
const TDateTime PremierJanvier2005 = EncodeDate(2005, 1, 1);

// The identity of an establishment, and where it lies: in a record of the
// base file, and in the establishment data of the parameters of bases
// before version 11.
struct TIdentite {
  std::string Nom, Adresse;
  std::uint32_t Genre;  // an Ident in a record, a record number in the old data
  std::string NumeroRNE, CP, Ville, Academie, Departement, TelSecretariat, TelScolarite, Fax;
};
// The same fields as the identity, each holding its byte offset from the start of the buffer. The
// two tables below are filled by position, so a field moved here must be moved in both of them.
struct TPositionsIdentite {
  std::size_t Nom, Adresse, Genre, NumeroRNE, CP, Ville, Academie, Departement, TelSecretariat,
      TelScolarite, Fax;
};
// The record starts with a 4-byte Ident, which puts the name at 4. The rank lies between name and
// address, at 4 + 256 = 260, which pushes the address to 264. From the address on, each offset is
// thus 8 more than in the old block: 512 + 8 = 520 for the kind.
constexpr TPositionsIdentite DansLArticle = {4, 264, 520, 524, 533, 539, 570, 601, 642, 663, 684};
// The gap between two text offsets is one byte more than the longest text a setter keeps: 525 -
// 516 = 9 for a number of 8 characters, 531 - 525 = 6 for a postcode of 5, 634 - 593 = 41 for a
// department of 40.
constexpr TPositionsIdentite DansLeBlocAncien = {0,   256, 512, 516, 525, 531,
                                                 562, 593, 634, 655, 676};

// Serves both the record and the old block: just the table of offsets differs. The kind is written
// as given, so the caller must pass an Ident for a record and a record number for the old block.
void EcrireIdentite(OctetsArticle& f, const TPositionsIdentite& p, const TIdentite& i) {
  f.Texte(p.Nom, i.Nom)
      .Texte(p.Adresse, i.Adresse)
      .Entier(p.Genre, i.Genre)
      .Texte(p.NumeroRNE, i.NumeroRNE)
      .Texte(p.CP, i.CP)
      .Texte(p.Ville, i.Ville)
      .Texte(p.Academie, i.Academie)
      .Texte(p.Departement, i.Departement)
      .Texte(p.TelSecretariat, i.TelSecretariat)
      .Texte(p.TelScolarite, i.TelScolarite)
      .Texte(p.Fax, i.Fax);
}

// A record of a layout of the base file, written from the offsets of the
// layouts; what a layout lacks is not written.
Octets ArticleFichier(std::uint32_t taille, std::uint32_t ident, std::string_view rne,
                      std::uint32_t genre, TDateTime date) {
  // The rank is not a parameter: Ident 1 is written with rank 0, as the main establishment, and
  // another Ident with rank 1. An article of Ident 7 must therefore be read back with rank 1.
  OctetsArticle f(taille);
  f.Entier(0, ident).Entier(260, ident == 1 ? 0 : 1).Reel(712, date);
  EcrireIdentite(f, DansLArticle,
                 {"Lycée Ampère", "31 rue de la Bourse", genre, std::string(rne), "69002", "Lyon",
                  "Lyon", "Rhône", "0478000001", "0478000002", "0478000003"});
  // The current layout puts the STS number and its year at 720 and 732, ahead of the three single
  // bytes and the path. These therefore lie 16 bytes further than in the older layouts: 720
  // becomes 736 and 723 becomes 739.
  if (taille == E::TailleFichier) {
    f.Texte(720, "0690001X").Entier(732, 2024).Octet(736, 1).Octet(737, 1).Octet(738, 2);
    f.Texte(739, "/srv/tamrel");
  } else if (taille > E::TailleAvant11_0_1) {
    // Layouts of 728 and 984 bytes both hold status, sensitive flag and origin here, but the path
    // is in the 984-byte one alone. A 720-byte record ends before them, so it skips this branch.
    // The origin differs from the 2 written above, which shows which offset was read.
    f.Octet(720, 1).Octet(721, 1).Octet(722, 3);
    if (taille == E::TailleAvant12_0_7) f.Texte(723, "/srv/tamrel");
  }
  return f.Octets();
}

// Walks the current base in the order of the positions, each record becoming the current one in
// turn. The callback returns false to let the walk go on to the next record.
std::vector<std::string> NumerosRNE() {
  std::vector<std::string> numeros;
  E::ParcourirEtablissements(0, [&] {
    numeros.push_back(E::NumeroRNEEtablissementCourant());
    return false;
  });
  return numeros;
}

// Each test starts from a new base that holds a main establishment without a number. The selected
// slot is static and outlives a test, so it is put back to 0 for the next one.
class Etablissements : public ::testing::Test {
 protected:
  void SetUp() override { bases_.Nouvelle(); }
  void TearDown() override { NetBase::BaseCourante = 0; }
  std::string Fichier(const std::string& nom) const { return dossier_.fichier(nom); }

  // The base of a slot (made anew) with establishments of those numbers, the
  // first the main one.
  void Peupler(std::int32_t base, const std::vector<std::string>& numeros) {
    // Making the base also selects its slot, since the calls that follow name no base. After this
    // method that slot stays selected and the last establishment stays the current one; tests rely
    // on this to name it, or select slot 0 again before they go on.
    bases_.Nouvelle(base);
    for (std::size_t i = 0; i < numeros.size(); ++i) {
      // A new base already has its main establishment, so the first number goes to that one. A
      // failed ASSERT leaves this method but not the test that called it.
      if (i == 0)
        ASSERT_TRUE(E::AllerALEtablissementPrincipal());
      else
        ASSERT_TRUE(E::CreerEtablissement(E::RangSupplementaire));
      // The number is set before the next establishment is created, because a creation is refused
      // while another record has an empty number. An empty number can therefore stand in the last
      // place of the list only.
      ASSERT_TRUE(E::ModifierNumeroRNEEtablissementCourant(numeros[i])) << numeros[i];
    }
  }

  // Declared before the bases, so it is destroyed after them and the folder outlasts the bases
  // whose files it holds.
  DossierTemporaire dossier_;
  BasesDeTest bases_{false};
};

TEST_F(Etablissements, ANewBaseHoldsItsMainEstablishmentAlone) {
  EXPECT_EQ(E::NombreDEtablissements(), 1u);
  // Record numbers start at 1. The value 0 stands for no record, as the same call shows further
  // down once the main establishment is deleted.
  ASSERT_EQ(E::NumeroEtablissementPrincipal(), 1u);
  ASSERT_TRUE(E::AllerALEtablissementPrincipal());
  EXPECT_TRUE(E::EstEtablissementPrincipalCourant());
  EXPECT_EQ(E::NomEtablissementCourant(), "Mon établissement");
  EXPECT_EQ(E::Unite().Tampon()->GenreEtablissement, 0u);
  EXPECT_EQ(E::LibelleGenreDeLEtablissementCourant(), "");
  EXPECT_TRUE(E::NumeroRNEEtablissementPrincipalVide());
  EXPECT_FALSE(E::EstMultiEtablissement());
  // A second establishment would have the same empty number.
  EXPECT_FALSE(E::CreerEtablissement(E::RangSupplementaire));
  ASSERT_TRUE(E::AllerALEtablissementPrincipal());
  ASSERT_TRUE(E::ModifierNumeroRNEEtablissementCourant("0690001A"));
  // Built after the number of the main establishment is set, so that this change is not in the
  // list. Prendre hands over the commands gathered so far and empties the list, hence the later
  // checks see new commands only.
  CommandesDesModifications commandes;
  ASSERT_TRUE(E::CreerEtablissement(E::RangSupplementaire));
  EXPECT_EQ(commandes.Prendre(), std::vector<std::uint32_t>{0x807E0100u});
  EXPECT_FALSE(E::EstEtablissementPrincipalCourant());
  EXPECT_FALSE(E::EtablissementCourantEstPrincipal());
  EXPECT_TRUE(E::EstMultiEtablissement());
  EXPECT_FALSE(E::NumeroRNEEtablissementPrincipalVide());
  // The reset of the table finds its main establishment.
  E::CreerEtablissementsParDefaut();
  // With a main establishment in place the reset adds nothing: the count stays at 2. It is when
  // none is left that the reset creates one.
  EXPECT_EQ(E::NombreDEtablissements(), 2u);
  // The main establishment goes only when forced; the other one goes.
  ASSERT_TRUE(E::AllerALEtablissementPrincipal());
  EXPECT_FALSE(E::SupprimerEtablissementCourant(false));
  EXPECT_TRUE(E::EtablissementCourantEstPrincipal());
  // The same unforced deletion that was refused for record 1 is accepted for record 2, whose rank
  // is not 0.
  EXPECT_TRUE(E::Unite().Supprimer(2, false));
  EXPECT_EQ(commandes.Prendre(), std::vector<std::uint32_t>{0x807E0300u});
  EXPECT_TRUE(E::Unite().Supprimer(1, true));
  // Drops the command of the forced deletion, so that the check after the reset sees the command
  // of the reset alone.
  commandes.Prendre();
  // With no main establishment its record number is 0, and the question whether its number is
  // empty is answered with false. A false answer is therefore no proof that there is a number to
  // read.
  EXPECT_EQ(E::NumeroEtablissementPrincipal(), 0u);
  EXPECT_FALSE(E::NumeroRNEEtablissementPrincipalVide());
  // Reset again: a main establishment anew.
  E::CreerEtablissementsParDefaut();
  EXPECT_EQ(commandes.Prendre(), std::vector<std::uint32_t>{0x807E0000u});
  // The record number of the new main establishment is not fixed here; it is enough that one
  // exists.
  EXPECT_NE(E::NumeroEtablissementPrincipal(), 0u);
}

TEST_F(Etablissements, ANumberIsUniqueWhateverItsCase) {
  Peupler(0, {"0690001A", "0690002B"});
  ASSERT_TRUE(E::AllerALEtablissement(2));
  // Record 2 may not take 0690001a because record 1 holds 0690001A. The refusal leaves both
  // numbers as they were, with the case in which they were first written.
  EXPECT_FALSE(E::ModifierNumeroRNEEtablissementCourant("0690001a"));
  EXPECT_EQ(NumerosRNE(), (std::vector<std::string>{"0690001A", "0690002B"}));
  EXPECT_TRUE(E::ExisteNumeroRNE("0690001a"));
  // The searched text is shortened before it is compared: 0690002bXYZ becomes 0690002b, which
  // matches 0690002B when case is ignored.
  EXPECT_TRUE(E::ExisteNumeroRNE("0690002bXYZ"));  // cut to 8
  EXPECT_FALSE(E::ExisteNumeroRNE("0690003C"));
  ASSERT_TRUE(E::AllerALEtablissementDeNumeroRNE("0690002b"));
  EXPECT_EQ(E::NumeroEtablissementCourant(), 2u);
  EXPECT_EQ(E::NombreEtablissementsAvecNumeroRNE(), 2u);
  // An empty number is accepted here because no other establishment has one. Record 2 then no
  // longer counts as having a number, so the count falls from 2 to 1.
  EXPECT_TRUE(E::ModifierNumeroRNEEtablissement(2, ""));
  EXPECT_EQ(E::NombreEtablissementsAvecNumeroRNE(), 1u);
}

TEST_F(Etablissements, EachSetterRunsUnderItsCommandAndCutsItsText) {
  // One setter with the command it must record, a reader, and the text expected after cutting.
  // Each text given is longer than its field: 690010 becomes 69001, and 0690001ABC becomes
  // 0690001A.
  struct Cas {
    std::uint32_t code;
    std::function<bool()> modifier;
    std::function<std::string()> lire;
    std::string attendu;
  };
  const std::string long300(300, 'x');
  const auto c = [](std::size_t n) { return std::string(n, 'x'); };
  // Returns a copy of the current record, for the rank, which is read from the record rather than
  // through a text function.
  const auto e = [] { return *E::Unite().Tampon(); };
  const Cas cas[] = {
      {0x807E0200, [&] { return E::ModifierNomEtablissementCourant(long300); },
       [] { return E::NomEtablissementCourant(); }, c(255)},
      {0x807E0202, [&] { return E::ModifierAdresseEtablissementCourant(long300); },
       [] { return E::AdresseEtablissementCourant(); }, c(255)},
      {0x807E0203, [] { return E::ModifierGenreEtablissementCourant(3); },
       [] { return E::LibelleGenreDeLEtablissementCourant(); }, "Lycée"},
      {0x807E0204, [] { return E::ModifierNumeroRNEEtablissementCourant("0690001ABC"); },
       [] { return E::NumeroRNEEtablissementCourant(); }, "0690001A"},
      {0x807E0205, [] { return E::ModifierCPEtablissementCourant("690010"); },
       [] { return E::CPEtablissementCourant(); }, "69001"},
      {0x807E0206, [&] { return E::ModifierVilleEtablissementCourant(long300); },
       [] { return E::VilleEtablissementCourant(); }, c(30)},
      {0x807E0207, [&] { return E::ModifierAcademieEtablissementCourant(long300); },
       [] { return E::AcademieEtablissementCourant(); }, c(30)},
      {0x807E0208, [&] { return E::ModifierDepartementEtablissementCourant(long300); },
       [] { return E::DepartementEtablissementCourant(); }, c(40)},
      {0x807E0209, [&] { return E::ModifierTelSecretariatEtablissementCourant(long300); },
       [] { return E::TelSecretariatEtablissementCourant(); }, c(20)},
      {0x807E020A, [&] { return E::ModifierTelScolariteEtablissementCourant(long300); },
       [] { return E::TelScolariteEtablissementCourant(); }, c(20)},
      {0x807E020B, [&] { return E::ModifierFaxEtablissementCourant(long300); },
       [] { return E::FaxEtablissementCourant(); }, c(20)},
      {0x807E020C,
       [] { return E::ModifierDateFichiersGEPEtablissementCourant(PremierJanvier2005); },
       [] { return E::DateFichiersGEPEtablissementCourant("dd/mm/yyyy"); }, "01/01/2005"},
      {0x807E020E, [] { return E::ModifierAnneeScolaireSTSEtablissementCourant(2024); },
       [] { return E::AnneeScolaireSTSEtablissementCourant(); }, "2024"},
      {0x807E0211, [] { return E::ModifierOrigineConstructionEtablissementCourant(2); },
       [] { return E::OrigineConstructionEtablissementCourant(); }, "STSWEB"},
      {0x807E0212, [&] { return E::ModifierCheminExportTamrelEtablissementCourant(long300); },
       [] { return E::CheminExportTamrelEtablissementCourant(); }, c(255)},
      // Last: the record is no longer the main one.
      {0x807E0201, [] { return E::ModifierRangEtablissementCourant(1); },
       [&] { return std::to_string(e().RangEtablissement); }, "1"},
  };
  CommandesDesModifications commandes;
  for (const Cas& k : cas) {
    SCOPED_TRACE(testing::Message() << std::hex << k.code);
    // On the main establishment, which is edited like any other.
    ASSERT_TRUE(E::AllerALEtablissement(1));
    EXPECT_TRUE(k.modifier());
    // Exactly one command per setter, taken at once so that the next round starts with an empty
    // list.
    EXPECT_EQ(commandes.Prendre(), std::vector<std::uint32_t>{k.code});
    // Goes to the record again before reading, so that the value checked does not depend on the
    // place where the setter left the table.
    ASSERT_TRUE(E::AllerALEtablissement(1));
    EXPECT_EQ(k.lire(), k.attendu);
  }
  // The last case gave the establishment rank 1, which left the base without a main one. The rank
  // is restored through the record number, and the command of that change is dropped before the
  // refusals are checked.
  ASSERT_TRUE(E::ModifierRangEtablissement(1, E::RangPrincipal));
  commandes.Prendre();
  // A kind that is no kind of the base, and a number that is no record.
  EXPECT_FALSE(E::ModifierGenreEtablissementCourant(9));
  EXPECT_EQ(E::LibelleGenreDeLEtablissement(1), "Lycée");
  EXPECT_TRUE(E::ModifierGenreEtablissementCourant(0));
  EXPECT_FALSE(E::ModifierNomEtablissement(7, "Autre"));
  EXPECT_EQ(E::NomEtablissement(7), "");
  EXPECT_EQ(commandes.Prendre(), std::vector<std::uint32_t>{0x807E0203u});
  // Every establishment, in the order of their positions.
  ASSERT_TRUE(E::CreerEtablissement(E::RangSupplementaire));
  // The creation above was possible because record 1 kept the number 0690001A from the loop. Both
  // records are read afterwards, to show that the change is not limited to the current one.
  EXPECT_TRUE(E::ModifierOrigineConstructionEtablissements(E::OrigineAutre));
  EXPECT_EQ(E::OrigineConstructionEtablissementPrincipal(), E::OrigineAutre);
  EXPECT_EQ(E::Unite().Valeur(2, &TEtablissement::OrigineConstruction), E::OrigineAutre);
}

// ---- The layouts of the base file

struct CasDisposition {
  // A version, the record size it must select, and the values a record of that size must give.
  // Fields that the layout lacks are expected empty or 0, except the origin, which is worked out
  // from the date.
  TypeVersion version;
  std::uint32_t taille;
  TDateTime date;
  std::uint8_t statut, sensible, origine;
  const char* rneSTS;
  std::int32_t annee;
  const char* chemin;
};

TEST_F(Etablissements, EachLayoutOfTheFileIsReadAsItsVersionStoresIt) {
  const CasDisposition cas[] = {
      {V(11, 0, 0, 0), 720, PremierJanvier2005, 0, 0, 1, "", 0, ""},
      {V(10, 5, 0, 0), 720, 0, 0, 0, 0, "", 0, ""},
      {V(11, 0, 1, 0), 728, PremierJanvier2005, 1, 1, 3, "", 0, ""},
      {V(11, 9, 9, 9), 728, 0, 1, 1, 3, "", 0, ""},
      {V(12, 0, 0, 0), 984, PremierJanvier2005, 1, 1, 3, "", 0, "/srv/tamrel"},
      {V(12, 0, 6, 9), 984, 0, 1, 1, 3, "", 0, "/srv/tamrel"},
      {V(12, 0, 7, 0), 1000, PremierJanvier2005, 1, 1, 2, "0690001X", 2024, "/srv/tamrel"},
  };
  for (const CasDisposition& c : cas) {
    SCOPED_TRACE(testing::Message() << c.version.Version << "." << c.version.SousVersion << "."
                                    << c.version.Release << "." << c.version.SousRelease);
    const TDisposition& d = E::Unite().DispositionDe(c.version);
    ASSERT_EQ(d.Taille, c.taille);
    const Octets f = ArticleFichier(c.taille, 7, "0690001A", 2, c.date);
    TEtablissement e{};
    // The position passed in is recorded in the result: it is where the record lies in the file,
    // not something read from its bytes.
    ASSERT_TRUE(E::Unite().Lire(d, f.data(), &e, 0x400, 0));
    EXPECT_EQ(e.Position, 0x400);
    EXPECT_EQ(e.Ident, 7u);
    EXPECT_EQ(e.Nom.str(), "Lycée Ampère");
    EXPECT_EQ(e.RangEtablissement, 1);
    EXPECT_EQ(e.Adresse.str(), "31 rue de la Bourse");
    EXPECT_EQ(e.GenreEtablissement, 2u);  // the kind of Ident 2
    EXPECT_EQ(e.NumeroRNE.str(), "0690001A");
    EXPECT_EQ(e.CP.str(), "69002");
    EXPECT_EQ(e.Departement.str(), "Rhône");
    EXPECT_EQ(e.Fax.str(), "0478000003");
    EXPECT_EQ(e.DateFichiersGEP, c.date);
    EXPECT_EQ(e.Statut, c.statut);
    EXPECT_EQ(e.Sensible, c.sensible);
    EXPECT_EQ(e.OrigineConstruction, c.origine);
    EXPECT_EQ(e.NumeroRNESTS.str(), c.rneSTS);
    EXPECT_EQ(e.AnneeScolaireSTS, c.annee);
    EXPECT_EQ(e.CheminExportTamrel.str(), c.chemin);
    // Written in the current layout: the current layout's bytes of the same
    // record.
    Octets ecrit(E::TailleFichier, 0);
    // Writing also changes the record in memory: its position goes from 0x400 to the 0x800 passed
    // here. The record read back below uses 0x800 too, because the comparison covers the whole
    // structure, position included.
    ASSERT_TRUE(E::EcrireEtablissement(&e, ecrit.data(), 0x800, 1));
    EXPECT_EQ(e.Position, 0x800);
    TEtablissement relu{};
    ASSERT_TRUE(E::LireEtablissement(ecrit.data(), &relu, 0x800, 0));
    EXPECT_EQ(std::memcmp(&relu, &e, sizeof e), 0);
    // Only an article made in the current layout can be compared byte for byte with what was
    // written; the older ones differ in size and offsets.
    if (c.taille == E::TailleFichier) {
      EXPECT_EQ(ecrit, f);
    }
  }
  // The kind by its Ident: none for 0, and a kind the base does not have
  // leaves the record out.
  TEtablissement e{};
  // The temporary article lives until the end of the full expression, so its data pointer is valid
  // during the call.
  EXPECT_TRUE(E::LireEtablissement(ArticleFichier(1000, 7, "A", 0, 0).data(), &e, 0, 0));
  EXPECT_EQ(e.GenreEtablissement, 0u);
  EXPECT_FALSE(E::LireEtablissement(ArticleFichier(1000, 8, "B", 9, 0).data(), &e, 0, 0));
  // The readings of Ident 7 raised the last Ident given to 7. The refused record of Ident 8 does
  // not raise it.
  EXPECT_EQ(E::Unite().DernierIdent(), 7u);
}

TEST_F(Etablissements, TheEstablishmentOfTheParametersOfAnOldBaseBecomesItsMainOne) {
  // Empties the table, main establishment included, so the single record counted below, of Ident
  // 1, can come from the import alone.
  NetBase::Courante()->TableParNom("ETABLISSEMENT")->RecreerStock();
  // The block of the old parameters, from its offsets.
  OctetsArticle ancien(700);
  EcrireIdentite(ancien, DansLeBlocAncien,
                 {"Collège Jean Moulin", "2 place Bellecour", 2, "0690099z", "69002", "Lyon",
                  "Lyon", "Rhône", "0478000001", "0478000002", "0478000003"});
  // The 1400 bytes the parameters hand over: only the first 700 are used.
  Octets bloc = ancien.Octets();
  // The bytes after the first 700 are filled with a value other than 0, so that reading past the
  // old block would show in the fields.
  bloc.resize(1400, 0x5A);
  E::ImporterEtablissementAncienFormat(bloc);
  // Comes after the block, because the date belongs to the main establishment that the block has
  // just supplied. A date above 0 also turns the origin into GEP.
  E::ImporterDateEtablissementAncienne(PremierJanvier2005);
  ASSERT_EQ(E::NombreDEtablissements(), 1u);
  ASSERT_TRUE(E::AllerALEtablissementPrincipal());
  const TEtablissement e = *E::Unite().Tampon();
  EXPECT_EQ(e.Nom.str(), "Collège Jean Moulin");
  EXPECT_EQ(e.Adresse.str(), "2 place Bellecour");
  EXPECT_EQ(e.GenreEtablissement, 2u);
  EXPECT_EQ(e.NumeroRNE.str(), "0690099z");
  EXPECT_EQ(e.Academie.str(), "Lyon");
  EXPECT_EQ(e.TelScolarite.str(), "0478000002");
  EXPECT_EQ(e.Fax.str(), "0478000003");
  EXPECT_EQ(e.DateFichiersGEP, PremierJanvier2005);
  EXPECT_EQ(e.OrigineConstruction, E::OrigineGEP);
  EXPECT_EQ(e.Ident, 1u);

  // The oldest files hand over only 256 bytes: the name alone; a kind 0 is
  // the default kind, a date of 0 leaves the origin a new base.
  NetBase::Courante()->TableParNom("ETABLISSEMENT")->RecreerStock();
  // 256 bytes are exactly the name, since the address starts at offset 256. The kind at 512 and
  // the number at 516 are out of reach and count as 0 and empty.
  E::ImporterEtablissementAncienFormat(Octets(bloc.begin(), bloc.begin() + 256));
  E::ImporterDateEtablissementAncienne(0);
  ASSERT_TRUE(E::AllerALEtablissementPrincipal());
  EXPECT_EQ(E::NomEtablissementCourant(), "Collège Jean Moulin");
  EXPECT_EQ(E::Unite().Tampon()->GenreEtablissement, 1u);
  EXPECT_EQ(E::NumeroRNEEtablissementCourant(), "");
  EXPECT_EQ(E::Unite().Tampon()->OrigineConstruction, E::OrigineNouvelleBase);
}

// ---- Texts, dumps and checks

TEST_F(Etablissements, TheTextsOfTheFields) {
  struct Cas {
    std::uint8_t valeur;
    const char *statut, *sensible, *origine;
  };
  // One value goes into three fields that treat it differently. The status knows 0 and 1 and calls
  // the rest unknown, the sensitive flag is true for anything but 0, and the origin knows 0 to 3
  // and gives an empty text for 200.
  for (const Cas& c :
       {Cas{0, "PUBLIC", "Faux", "Nouvelle base"}, Cas{1, "PRIVE", "Vrai", "GEP"},
        Cas{2, "statut inconnu", "Vrai", "STSWEB"}, Cas{3, "statut inconnu", "Vrai", "Autre"},
        Cas{200, "statut inconnu", "Vrai", ""}}) {
    SCOPED_TRACE(int{c.valeur});
    ASSERT_TRUE(E::AllerALEtablissementPrincipal());
    TEtablissement* e = E::Unite().Tampon();
    // Written into the record buffer and stored with Xi::Modifier rather than through setters, so
    // that values outside the known ones can be tried.
    e->Statut = e->Sensible = e->OrigineConstruction = c.valeur;
    ASSERT_TRUE(Xi::Modifier(e));
    EXPECT_EQ(E::StatutEtablissementCourant(), c.statut);
    EXPECT_EQ(E::SensibleEtablissementCourant(), c.sensible);
    EXPECT_EQ(E::OrigineConstructionEtablissementCourant(), c.origine);
    // The functions that take a record number, or the main establishment, return the raw byte and
    // not the text, so 200 comes back as 200.
    EXPECT_EQ(E::SensibleEtablissement(1), c.valeur);
    EXPECT_EQ(E::StatutEtablissementPrincipal(), c.valeur);
    EXPECT_EQ(E::OrigineConstructionEtablissementPrincipal(), c.valeur);
  }
  EXPECT_EQ(E::SensibleEtablissement(5), 0u);
  ASSERT_TRUE(E::ModifierNomEtablissement(1, "Jean Moulin"));
  ASSERT_TRUE(E::ModifierGenreEtablissement(1, 2));
  ASSERT_TRUE(E::ModifierNumeroRNEEtablissement(1, "0690001A"));
  ASSERT_TRUE(E::AllerALEtablissement(1));
  // The description joins the label of the kind, the name and, after a dash, the number. The short
  // one stops before the dash.
  EXPECT_EQ(E::DescriptionEtablissementCourant(), "Collège Jean Moulin - 0690001A");
  EXPECT_EQ(E::DescriptionCourteEtablissement(1), "Collège Jean Moulin");
  EXPECT_EQ(E::DescriptionCourteEtablissement(4), "");
  // A date of 0 gives an empty text, not the day that 0 would stand for in a TDateTime.
  EXPECT_EQ(E::DateFichiersGEPEtablissement(1, "dd/mm/yyyy"), "");
  EXPECT_FALSE(E::ExisteEtablissementAvecDateGEP());
  ASSERT_TRUE(E::ModifierDateFichiersGEPEtablissement(1, PremierJanvier2005 + 0.5));
  EXPECT_EQ(E::DateFichiersGEPEtablissement(1, "dd/mm/yyyy hh:nn"), "01/01/2005 12:00");
  EXPECT_TRUE(E::ExisteEtablissementAvecDateGEP());
  EXPECT_TRUE(E::EstEtablissementUniqueAvecDateGEP());
  ASSERT_TRUE(E::CreerEtablissement(E::RangSupplementaire));
  EXPECT_TRUE(E::ExisteEtablissementAvecDateGEP());
  // The dated establishment is still there, but it is no longer alone in the base, so the first
  // question stays true and this one turns false.
  EXPECT_FALSE(E::EstEtablissementUniqueAvecDateGEP());
  // Another establishment's number is read where the table stands.
  const std::uint32_t courant = E::NumeroEtablissementCourant();
  ASSERT_NE(courant, 1u);
  // Reading another record's number must leave the current record in place. This is tried with an
  // existing record, with the current one, and with a record number that does not exist, which
  // gives an empty text.
  EXPECT_EQ(E::NumeroRNEEtablissement(1), "0690001A");
  EXPECT_EQ(E::NumeroRNEEtablissement(courant), "");
  EXPECT_EQ(E::NumeroRNEEtablissement(courant + 7), "");
  EXPECT_EQ(E::NumeroEtablissementCourant(), courant);
}

TEST_F(Etablissements, DumpsOfAnEstablishment) {
  ASSERT_TRUE(E::ModifierNomEtablissement(1, "Jean Moulin"));
  ASSERT_TRUE(E::ModifierDateFichiersGEPEtablissement(1, PremierJanvier2005));
  struct Cas {
    TEnsembleChamps champs;
    const char* texte;
    int indentation;
    bool enIdents, avecReferences;
    std::uint32_t genre;
    const char* attendu;
  };
  // The indentation is the width at which the title ends, not a count of spaces: for 15, two
  // spaces and the 13 letters of Etablissement; for 20, seven spaces. The referenced kind goes on
  // its own line, two columns further: 4 + 18 = 22. A width shorter than the title adds no space,
  // and kind 0 has no line of its own.
  const Cas cas[] = {
      {{4}, "", 0, false, false, 0, "Etablissement : RangEtablissement = 0;"},
      {{}, "(copie)", 0, false, false, 0, "Etablissement (copie)"},
      {{0, 2, 3, 15, 18},
       "",
       15,
       false,
       false,
       0,
       "  Etablissement : N°1; Ident = 1; Nom = 'Jean Moulin'; Date Fichiers GEP = '01 janvier "
       "2005'; Statut = 'PUBLIC';"},
      {{16, 17, 19, 20},
       "",
       0,
       false,
       false,
       0,
       "Etablissement : NumeroRNE STS = ''; Annee scolaire STS = '0'; Sensible = 'Faux'; "
       "OrigineConstruction = 'Nouvelle base';"},
      {{6},
       "vu",
       0,
       false,
       true,
       2,
       "Etablissement : GenreEtablissement = 2; vu\r\nGenreEtablissement"},
      {{6},
       "",
       20,
       true,
       true,
       3,
       "       Etablissement : GenreEtablissement = 3;\r\n    GenreEtablissement"},
      {{6}, "", 0, false, true, 0, "Etablissement : GenreEtablissement = 0;"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.attendu);
    ASSERT_TRUE(E::ModifierGenreEtablissement(1, c.genre));
    EXPECT_EQ(
        E::DecrireEtablissement(1, c.champs, c.texte, c.indentation, c.enIdents, c.avecReferences),
        c.attendu);
  }
  // For a record that does not exist, the indentation is a plain count of spaces: 2 gives two
  // spaces before the title. The fields asked for are ignored.
  EXPECT_EQ(E::DecrireEtablissement(5, {0}, "", 2, false, false), "  Etablissement N°5 inconnu");
}

TEST_F(Etablissements, AKindThatIsNoKindIsToldThenRepaired) {
  // The last two fields describe the state after the repair: whether the record is still there,
  // and the kind it then has.
  struct Cas {
    const char* nom;
    bool principal;
    bool sansGenreParDefaut;  // the default kind deleted
    std::vector<const char*> messages;
    bool reste;
    std::uint32_t genre;
  };
  // A kind may be none: without a default kind, the record is left
  // without kind, which is correct.
  const Cas cas[] = {
      {"repaired to the default kind",
       false,
       false,
       {"NumeroGenreEtablissement incorrect pour le Etablissement Etablissement : N°2;"},
       true,
       1},
      {"repaired to no kind",
       false,
       true,
       {"NumeroGenreEtablissement incorrect pour le Etablissement Etablissement : N°2;"},
       true,
       0},
      {"the main one repaired",
       true,
       false,
       {"NumeroGenreEtablissement incorrect pour le Etablissement Etablissement : N°1;"},
       true,
       1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Peupler(0, {"0690001A", "0690002B"});
    if (c.sansGenreParDefaut) {
      ASSERT_TRUE(WinGenreEtablissement::Unite().Supprimer(1, true));
    }
    const std::uint32_t numero = c.principal ? 1 : 2;
    ASSERT_TRUE(E::AllerALEtablissement(numero));
    // The setter refuses a kind that the base does not have, so the bad value is put into the
    // buffer and stored directly.
    E::Unite().Tampon()->GenreEtablissement = 9;
    ASSERT_TRUE(Xi::Modifier(E::Unite().Handle()));
    {
      // An inner block, so that the replies and messages of this first check end with it. The list
      // examined after the repair then holds the messages of the repair alone.
      ReponsesScriptees reponses;
      // Told without correcting: nothing changes.
      reponses.Repondre(mrOk);
      EXPECT_FALSE(E::Unite().AppliquerA(
          numero, [] { return E::VerifierEtablissementCourant(false, true); }));
      EXPECT_EQ(E::Unite().Valeur(numero, &TEtablissement::GenreEtablissement), 9u);
    }
    ReponsesScriptees reponses;
    for (std::size_t i = 0; i < c.messages.size(); ++i) reponses.Repondre(mrOk);
    // The result is false although the repair succeeds: it tells that something wrong was found,
    // not that it is still wrong. The kind becomes 1, the default one, or 0 when that kind was
    // deleted.
    EXPECT_FALSE(E::VerifierTableEtablissement(true, true));
    std::vector<std::string> textes;
    for (const MessageRecu& m : reponses.MessagesAffiches()) textes.push_back(m.Texte);
    EXPECT_EQ(textes, std::vector<std::string>(c.messages.begin(), c.messages.end()));
    EXPECT_EQ(E::ExisteEtablissement(numero), c.reste);
    if (c.reste) {
      EXPECT_EQ(E::Unite().Valeur(numero, &TEtablissement::GenreEtablissement), c.genre);
    }
  }
}

// ---- The establishment of an import

TEST_F(Etablissements, TheEstablishmentOfAnImport) {
  struct Cas {
    const char* nom;
    std::vector<std::string> numeros;  // of the base, the main one first
    std::string rne;
    std::uint8_t genre;
    std::uint32_t choisi;
    bool resultat;
    std::uint32_t numero;
    const char* message;
    std::vector<std::string> apres;
  };
  // Kind 1 picks the main establishment, 2 creates one, and 3 and 6 update the chosen record. The
  // creation keeps the case given, 0690002b, while the update stores 0690003c as 0690003C. Beside
  // a main establishment without number the creation fails, since two records would be without
  // one; that refusal has no message.
  const Cas cas[] = {
      {"an unknown kind", {""}, "0690001A", 0, 0, false, 0, "Traitement inconnu", {""}},
      {"the main one", {"0690001A", "0690002B"}, "", 1, 0, true, 1, "", {"0690001A", "0690002B"}},
      {"a new one", {"0690001A"}, "0690002b", 2, 0, true, 2, "", {"0690001A", "0690002b"}},
      {"a new one of a number there",
       {"0690001A"},
       "0690001a",
       2,
       0,
       false,
       0,
       "Un établissement de numéro 0690001a existe déjà dans la base.",
       {"0690001A"}},
      {"a third number",
       {"0690001A", "0690002B"},
       "0690003C",
       2,
       0,
       false,
       0,
       "La base compte déjà 2 établissements ayant un numéro RNE : elle ne peut pas en recevoir un "
       "de plus.",
       {"0690001A", "0690002B"}},
      {"a new one beside a main one without number", {""}, "0690003C", 2, 0, false, 0, "", {""}},
      {"an update of the one without number",
       {"0690001A", ""},
       "0690003c",
       3,
       2,
       true,
       2,
       "",
       {"0690001A", "0690003C"}},
      {"an update of the same number", {"0690001A"}, "0690001a", 6, 1, true, 1, "", {"0690001A"}},
      {"a kind beyond", {"0690001A"}, "0690001A", 7, 1, false, 0, "", {"0690001A"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Peupler(0, c.numeros);
    // Starting values that no case expects. A refusal must set the record number to 0 and replace
    // the message, even when it replaces it with an empty one.
    std::uint32_t numero = 99;
    std::string message = "rien";
    EXPECT_EQ(E::EtablissementPourImport(c.rne, c.genre, numero, &message, c.choisi), c.resultat);
    EXPECT_EQ(numero, c.numero);
    // The message is compared for refusals only, so the empty text given in the accepted cases is
    // not an expectation.
    if (!c.resultat) {
      EXPECT_EQ(message, c.message);
    }
    EXPECT_EQ(NumerosRNE(), c.apres);
  }
  // Without an establishment of rank 0.
  Peupler(0, {"0690001A"});
  ASSERT_TRUE(E::Unite().Supprimer(1, true));
  std::uint32_t numero = 0;
  std::string message;
  EXPECT_FALSE(E::EtablissementPourImport("", 1, numero, &message, 0));
  EXPECT_EQ(message, "Impossible d'accéder à l'établissement principal");
  // No message asked: a box, with its title.
  Peupler(0, {"0690001A"});
  // One reply is scripted, for the one box expected. The second refusal, that of kind 7, has an
  // empty message, so the count of boxes must stay at 1.
  ReponsesScriptees reponses;
  reponses.Repondre(mrOk);
  EXPECT_FALSE(E::EtablissementPourImport("0690001A", 2, numero, nullptr, 0));
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Titre, "Import impossible");
  EXPECT_EQ(reponses.MessagesAffiches()[0].Genre, gmMessage);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Boutons, 8);
  // A refusal without a word shows no empty box.
  EXPECT_FALSE(E::EtablissementPourImport("0690001A", 7, numero, nullptr, 1));
  EXPECT_EQ(reponses.MessagesAffiches().size(), 1u);
}

TEST_F(Etablissements, AnUpdateIntoAnEstablishmentOfAnotherNumberIsConfirmed) {
  for (const std::int32_t reponse : {mrOk, mrCancel}) {
    SCOPED_TRACE(reponse);
    Peupler(0, {"0690001A", "0690002B"});
    ReponsesScriptees reponses;
    reponses.Repondre(reponse);
    std::uint32_t numero = 0;
    std::string message = "rien";
    // The message given is not used for a question.
    EXPECT_EQ(E::EtablissementPourImport("0690002b", 4, numero, &message, 1), reponse == mrOk);
    // The record number is that of the chosen establishment even when the user cancels, unlike the
    // refusals of the previous test, which give 0. A caller must go by the result, not by this
    // number.
    EXPECT_EQ(numero, 1u);
    EXPECT_EQ(message, "rien");
    ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
    const MessageRecu m = reponses.MessagesAffiches()[0];
    EXPECT_EQ(m.Genre, gmConfirmation);
    EXPECT_EQ(m.Boutons, 12);
    EXPECT_EQ(m.Titre, "Contrôle de l'établissement");
    EXPECT_EQ(m.Texte,
              "Les fichiers importés ne sont pas ceux de l'établissement choisi (numéro "
              "0690001A).\r\nIls concernent l'établissement de numéro 0690002B.\r\n\r\nVoulez-vous "
              "tout de même importer les données de l'établissement 0690002B dans "
              "l'établissement 0690001A ?");
    // Both numbers as they were.
    EXPECT_EQ(NumerosRNE(), (std::vector<std::string>{"0690001A", "0690002B"}));
  }
}

// ---- Merges

TEST_F(Etablissements, TheCheckOfAMerge) {
  struct Cas {
    std::vector<std::string> cible, source;
    bool resultat;
    std::uint8_t options;
    const char* message;
  };
  const char* tropGrand =
      "Fusion impossible : les deux bases réunies compteraient trop d'établissements.";
  // The numbers of both bases are counted together, whatever their case and without the empty
  // ones, and at most 2 are accepted. Two plus 0690003C makes 3, which is refused; two plus
  // 0690001a stays at 2. If one main establishment alone has no number, an option says where it
  // gets one, but a source with two numbers is refused.
  const Cas cas[] = {
      {{"0690001A"}, {""}, true, E::OptionNumeroCibleVersSource, ""},
      {{""}, {"0690002B"}, true, E::OptionNumeroSourceVersCible, ""},
      {{"0690001A", "0690002B"}, {"0690003C"}, false, 0, tropGrand},
      {{"0690001A", "0690002B"}, {""}, true, E::OptionNumeroChoisi, ""},
      {{"0690001A", "0690002B"}, {"0690001a"}, true, 0, ""},
      {{"0690001A"}, {"0690002B"}, true, 0, ""},
      {{""}, {""}, true, 0, ""},
      {{""},
       {"0690001A", "0690002B"},
       false,
       0,
       "Fusion impossible : la base à fusionner compte plusieurs établissements et "
       "l'établissement de la base ouverte n'a pas de numéro RNE."},
      {{"0690001A", ""}, {"0690002B", "0690003C"}, false, 0, tropGrand},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.cible.size() << " " << c.source.size() << " " << c.cible[0]
                                    << " " << c.source[0]);
    Peupler(0, c.cible);
    Peupler(1, c.source);
    // A bit set beforehand, to show that the check adds its options to those present. A refusal
    // adds none, so 0x01 comes back unchanged.
    std::uint8_t options = 0x01;
    std::string message;
    // The source slot comes first, then the target. Slot 1 is the selected one here, as it was
    // filled last.
    EXPECT_EQ(E::VerifierFusionEtablissements(1, 0, options, &message), c.resultat);
    EXPECT_EQ(options, 0x01 | c.options);
    EXPECT_EQ(message, c.message);
  }
}

class FusionEtablissements : public Etablissements {
 protected:
  void TearDown() override {
    // The translations are kept after a merge, so that references can still be looked up. They are
    // released here, before the slot is reset.
    WinTranslation::Liberer();
    Etablissements::TearDown();
  }
  std::vector<std::string> Noms() {
    std::vector<std::string> noms;
    E::ParcourirEtablissements(0, [&] {
      // Name, number and rank in one text, so that a single comparison covers content, order and
      // which record is the main one.
      noms.push_back(E::NomEtablissementCourant() + "/" + E::NumeroRNEEtablissementCourant() + "/" +
                     std::to_string(E::Unite().Tampon()->RangEtablissement));
      return false;
    });
    return noms;
  }
};

TEST_F(FusionEtablissements, TheSourceEstablishmentsArriveAsAdditionalOnesOrMatchTheirNumbers) {
  Peupler(0, {"0690001A"});
  ASSERT_TRUE(E::ModifierNomEtablissementCourant("Cible"));
  Peupler(1, {"0690001a", "0690002B"});
  // Filling slot 1 left its second establishment current, so the name goes to 0690002B. The new
  // kind, also current after its creation, is given to the same record below.
  ASSERT_TRUE(E::ModifierNomEtablissementCourant("Annexe"));
  ASSERT_TRUE(WinGenreEtablissement::CreerGenreEtablissement("Agricole"));
  ASSERT_TRUE(E::ModifierGenreEtablissementCourant(WinGenreEtablissement::Unite().NumeroCourant()));
  NetBase::BaseCourante = 0;
  TOptionsFusionEtablissements options{};
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, &options));
  // Both main establishments have a number, so the check has no option to set.
  EXPECT_EQ(options.Options, 0);
  // 0690001a in the source matches 0690001A in the target, which keeps its own name and number.
  // 0690002B has no match, so it is added with rank 1.
  EXPECT_EQ(Noms(), (std::vector<std::string>{"Cible/0690001A/0", "Annexe/0690002B/1"}));
  // The kind came with its establishment.
  EXPECT_EQ(E::LibelleGenreDeLEtablissement(2), "Agricole");
  for (const auto& [source, cible] : {std::pair{1u, 1u}, {2u, 2u}}) {
    std::uint32_t r = source;
    // Replaces the source record number in r by the one in the target. Record 1 leads to the
    // matched establishment, record 2 to the added one.
    ASSERT_TRUE(WinTranslation::TraduireReference(r, E::Unite().Handle()));
    EXPECT_EQ(r, cible);
  }
}

TEST_F(FusionEtablissements, TheCheckedOptionsGiveBothMainEstablishmentsOneNumber) {
  struct Cas {
    std::vector<std::string> cible, source;
    std::uint8_t options;
    const char* choisi;
    std::vector<std::string> apres;
    const char* principalSource;
  };
  // In the first two cases the main establishments end with the same number, so they become one
  // record under the target's name. In the third the source gets a number of its own and arrives
  // as an additional establishment of rank 1, after the two of the target.
  const Cas cas[] = {
      // The source's number to the target's main establishment.
      {{""}, {"0690002B"}, E::OptionNumeroSourceVersCible, "", {"Cible/0690002B/0"}, "0690002B"},
      // The target's number to the source's main establishment.
      {{"0690001A"}, {""}, E::OptionNumeroCibleVersSource, "", {"Cible/0690001A/0"}, "0690001A"},
      // The number chosen, for three numbers.
      {{"0690001A", "0690002B"},
       {""},
       E::OptionNumeroChoisi,
       "0690003C",
       {"Cible/0690001A/0", "/0690002B/1", "Source/0690003C/1"},
       "0690003C"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.principalSource);
    Peupler(0, c.cible);
    ASSERT_TRUE(E::ModifierNomEtablissement(1, "Cible"));
    Peupler(1, c.source);
    ASSERT_TRUE(E::ModifierNomEtablissement(1, "Source"));
    NetBase::BaseCourante = 0;
    TOptionsFusionEtablissements options{};
    // Used in the third case, where the check asks for a chosen number; it is empty in the other
    // two.
    options.NumeroRNE = c.choisi;
    ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, &options));
    EXPECT_EQ(options.Options, c.options);
    EXPECT_EQ(Noms(), c.apres);
    // Selects the source base, because the merge also writes the number there and not just in the
    // target.
    NetBase::BaseCourante = 1;
    EXPECT_EQ(E::NumeroRNEEtablissement(1), c.principalSource);
    NetBase::BaseCourante = 0;
    // The teardown runs once for the whole test, so each round must release its own translations
    // before the next merge.
    WinTranslation::Liberer();
  }
}

TEST_F(FusionEtablissements, ARefusedCheckStopsTheMergeBeforeAnyRecord) {
  Peupler(0, {"0690001A", "0690002B"});
  Peupler(1, {"0690003C"});
  NetBase::BaseCourante = 0;
  ReponsesScriptees reponses;
  // The refusal is shown in a box, which needs one reply. The target still has its two
  // establishments, so nothing was merged.
  reponses.Repondre(mrOk);
  TOptionsFusionEtablissements options{};
  EXPECT_FALSE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, &options));
  EXPECT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(E::NombreDEtablissements(), 2u);
}

TEST_F(FusionEtablissements, AConversionPutsTheSourcesMainEstablishmentOverTheNewBasesOne) {
  Peupler(1, {"0690001A", "0690002B"});
  ASSERT_TRUE(E::ModifierNomEtablissement(1, "Lycée Ampère"));
  ASSERT_TRUE(E::ModifierGenreEtablissement(1, 3));
  // Idents the new base has not given.
  ASSERT_TRUE(E::CreerEtablissement(E::RangSupplementaire));
  ASSERT_TRUE(E::Unite().Supprimer(E::NumeroEtablissementCourant(), false));
  ASSERT_TRUE(E::Unite().Supprimer(1, true));
  ASSERT_TRUE(E::CreerEtablissement(E::RangPrincipal));
  ASSERT_TRUE(E::ModifierNumeroRNEEtablissementCourant("0690001A"));
  ASSERT_TRUE(E::ModifierNomEtablissementCourant("Lycée Ampère"));
  const std::uint32_t identSource = E::IdentEtablissement(E::NumeroEtablissementCourant());
  ASSERT_EQ(identSource, 4u);
  // Made last, so that slot 0 is the selected one when the names and Idents are read below.
  bases_.Nouvelle(0);
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 3, nullptr));
  EXPECT_EQ(Noms(), (std::vector<std::string>{"Lycée Ampère/0690001A/0", "/0690002B/1"}));
  // The source's main establishment had Ident 4 but takes the place of the new base's own, with
  // Ident 1. The next creation gives 3 and not 5, so numbering goes on from the Idents of the new
  // base.
  EXPECT_EQ(E::IdentEtablissement(1), 1u);
  EXPECT_EQ(E::IdentEtablissement(2), 2u);
  // A new establishment takes an Ident of its own.
  ASSERT_TRUE(E::CreerEtablissement(E::RangSupplementaire));
  EXPECT_EQ(E::IdentEtablissement(E::NumeroEtablissementCourant()), 3u);
}

// ---- Old bases read, and saved in the current layout

class BasesAnciennes : public Etablissements {
 protected:
  // A base file of a version: the parameters of a new base (with the
  // establishment of the old parameters before 11), the kinds of a new base,
  // the establishments given in the layout of the version.
  std::string Ecrire(const TypeVersion& version, const Octets& etablissementAncien,
                     TDateTime dateAncienne, const std::vector<Octets>& etablissements) {
    const TypeInfosBase& infos = WinPreference::InfosBase(0);
    TAnnexesBloc annexes;
    // The sizes of these parts follow from the parameters: 24 bytes for each place of a day plus
    // one more, and 6 bytes for each hour of a day. The size of the last part depends on the
    // version: 133 bytes before 11, and 196 from 11 on.
    annexes.Horaires1.assign((static_cast<std::size_t>(infos.PlacesParJour) + 1) * 24, 0);
    annexes.Horaires2 = annexes.Horaires1;
    annexes.Sequences.assign(static_cast<std::size_t>(infos.HeuresParJour) * 6, 0);
    const bool avant11 = Version::EstAnterieure(version, {11});
    annexes.Assouplissements.assign(avant11 ? 133 : 196, 0);
    annexes.Etablissement = etablissementAncien;
    annexes.DateEtablissement = dateAncienne;
    std::map<std::string, TTableDeFichier> tables;
    // Idents 1 to 3, the first with an empty label. The records refer to these Idents, so Ident 2
    // must be there for a kind 2 to be read as Collège.
    for (std::uint32_t ident = 1; ident <= 3; ++ident) {
      tables["GENREETABLISSEMENT"].Articles.push_back(
          OctetsArticle(WinGenreEtablissement::TailleFichier)
              .Entier(0, ident)
              .Texte(4, ident == 1   ? ""
                        : ident == 2 ? "Collège"
                                     : "Lycée")
              .Octets());
    }
    // Without establishments the table is marked as absent, not as empty: the main establishment
    // must then come from the parameters.
    if (etablissements.empty())
      tables["ETABLISSEMENT"].Absente = true;
    else
      tables["ETABLISSEMENT"].Articles = etablissements;
    // The counter gives each file its own name when a test writes several in the same folder.
    const std::string nom = Fichier("Ancienne" + std::to_string(++fichiers_) + ".ZEM");
    EcrireOctets(nom,
                 FichierFaitMain(version, ConstruireBloc(Image(infos), annexes, version), tables));
    return nom;
  }

  // Read, saved, and read again: what the saved base holds is what was read.
  std::vector<TEtablissement> LireEtRelire(const std::string& nom) {
    // The old file goes into slot 1 and the saved one into slot 2, so the second reading does not
    // replace the base that was saved.
    EXPECT_TRUE(bases_.Charger(nom, 1)) << NetBase::Courante()->MessageEchecLecture();
    EXPECT_TRUE(NetBase::Courante()->PertesLecture().empty());
    const std::vector<TEtablissement> lus = Articles();
    EXPECT_TRUE(bases_.Enregistrer(Fichier("Relue.ZEM")));
    EXPECT_TRUE(bases_.Charger(Fichier("Relue.ZEM"), 2));
    EXPECT_EQ(NetBase::Courante()->TableParNom("ETABLISSEMENT")->TailleDeclaree(),
              E::TailleFichier);
    const std::vector<TEtablissement> relus = Articles();
    EXPECT_EQ(relus.size(), lus.size());
    // The sizes are compared without stopping the test, so the loop is held to the shorter list
    // and cannot read past its end.
    for (std::size_t i = 0; i < std::min(lus.size(), relus.size()); ++i) {
      TEtablissement a = lus[i], b = relus[i];
      // Positions are left out of the comparison: they say where a record lies in its file, and
      // the record size differs between the two files. The rest must be identical.
      a.Position = b.Position = 0;
      EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << i;
    }
    // Returns the records of the first reading while the saved base is the one selected, so later
    // lookups of labels and Idents by the callers run on that second base.
    return lus;
  }

  static std::vector<TEtablissement> Articles() {
    std::vector<TEtablissement> articles;
    E::ParcourirEtablissements(0, [&] {
      // Copied, because the buffer is used again for the next record.
      articles.push_back(*E::Unite().Tampon());
      return false;
    });
    return articles;
  }

  int fichiers_ = 0;
};

TEST_F(BasesAnciennes, ABaseBeforeElevenTakesItsMainEstablishmentFromItsParameters) {
  OctetsArticle ancien(1400);
  EcrireIdentite(
      ancien, DansLeBlocAncien,
      {"Collège Jean Moulin", "", 2, "0690099Z", "", "Lyon", "", "", "", "", "0478000003"});
  const Octets bloc = ancien.Octets();
  // The same block with and without a date: the date alone decides between GEP and new base as
  // origin.
  for (const TDateTime date : {PremierJanvier2005, 0.0}) {
    SCOPED_TRACE(date);
    const std::vector<TEtablissement> lus = LireEtRelire(Ecrire(V(10, 5, 0, 0), bloc, date, {}));
    ASSERT_EQ(lus.size(), 1u);
    const TEtablissement& e = lus[0];
    EXPECT_EQ(e.RangEtablissement, 0);
    EXPECT_EQ(e.Nom.str(), "Collège Jean Moulin");
    EXPECT_EQ(e.NumeroRNE.str(), "0690099Z");
    EXPECT_EQ(e.Ville.str(), "Lyon");
    EXPECT_EQ(e.Fax.str(), "0478000003");
    EXPECT_EQ(WinGenreEtablissement::LibelleGenreEtablissement(e.GenreEtablissement), "Collège");
    EXPECT_EQ(e.DateFichiersGEP, date);
    EXPECT_EQ(e.OrigineConstruction, date > 0 ? E::OrigineGEP : E::OrigineNouvelleBase);
  }
}

TEST_F(BasesAnciennes, EachOlderLayoutIsReadAndSavedInTheCurrentOne) {
  struct Cas {
    TypeVersion version;
    std::uint32_t taille;
    // The expected origins of the two records. The first has a date and the second has none, so
    // the 720-byte layout gives 1 and 0, whereas the others return the 3 stored in both.
    std::uint8_t origines[2];
    const char* chemin;
  };
  for (const Cas& c : {Cas{V(11, 0, 0, 0), 720, {1, 0}, ""}, Cas{V(11, 5, 0, 0), 728, {3, 3}, ""},
                       Cas{V(12, 0, 6, 0), 984, {3, 3}, "/srv/tamrel"}}) {
    SCOPED_TRACE(c.taille);
    const std::vector<TEtablissement> lus =
        LireEtRelire(Ecrire(c.version, {}, 0,
                            {ArticleFichier(c.taille, 1, "0690001A", 2, PremierJanvier2005),
                             ArticleFichier(c.taille, 4, "0690002B", 0, 0)}));
    ASSERT_EQ(lus.size(), 2u);
    EXPECT_EQ(lus[0].Ident, 1u);
    EXPECT_EQ(lus[0].RangEtablissement, 0);
    EXPECT_EQ(lus[1].Ident, 4u);
    EXPECT_EQ(lus[1].RangEtablissement, 1);
    EXPECT_EQ(lus[0].OrigineConstruction, c.origines[0]);
    EXPECT_EQ(lus[1].OrigineConstruction, c.origines[1]);
    EXPECT_EQ(lus[0].CheminExportTamrel.str(), c.chemin);
    EXPECT_EQ(WinGenreEtablissement::LibelleGenreEtablissement(lus[0].GenreEtablissement),
              "Collège");
    // Reading keeps the Idents of the file, with the gap between 1 and 4, and the last Ident given
    // follows the highest of them even after saving and reading again.
    EXPECT_EQ(E::Unite().DernierIdent(), 4u);
  }
}

TEST_F(BasesAnciennes, TheImportSourceIsChosenAgainAfterTheFirstBaseIsRead) {
  int choix = 0;
  bool conversion = false;
  // Stands in for the choice of the source and counts the calls. The counter is set back to 0
  // before each reading, so each case sees its own calls.
  E::Services.ChoisirSourceImport = [&] { ++choix; };
  E::Services.ConversionEnCours = [&] { return conversion; };
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Base.ZEM")));
  struct Cas {
    std::int32_t base;
    bool conversion;
    int choix;
  };
  // The choice is made once for slot 0 outside a conversion and once for slot 1 during one. The
  // two opposite pairs, slot 1 outside a conversion and slot 0 during one, make none.
  for (const Cas& c : {Cas{0, false, 1}, Cas{1, false, 0}, Cas{1, true, 1}, Cas{0, true, 0}}) {
    choix = 0;
    conversion = c.conversion;
    ASSERT_TRUE(bases_.Charger(Fichier("Base.ZEM"), c.base));
    EXPECT_EQ(choix, c.choix) << c.base << " " << c.conversion;
  }
}

}  // namespace
}  // namespace zem::tests::etablissements
