// What every GEP staging table shares (no default record, its command names,
// the line of a record it does not hold), and the GEP alternations,
// disciplines and constants: their layouts from bytes built at their
// offsets, the old ones with their rules, their keys and their merges.

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "OutilsTables.h"
#include "ParametresDeTest.h"
#include "exchange/gep/tables/WinAlternanceGEP.h"
#include "exchange/gep/tables/WinConstanteGEP.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "model/UniteTable.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "store/NetBase.h"
#include "support/DossierTemporaire.h"

namespace zem::tests {
namespace {

namespace AG = WinAlternanceGEP;
namespace DG = WinDisciplineGEP;
namespace CG = WinConstanteGEP;

class TablesGEPDeReference : public ::testing::Test {
 protected:
  void SetUp() override { bases_.Nouvelle(); }
  void TearDown() override {
    Version::VersionBase = TypeVersion{};
    WinTranslation::Liberer();
    NetBase::BaseCourante = 0;
    EXPECT_TRUE(WinTraitement::Commandes().empty());
  }
  // A record read from the bytes of a file of that version, then written
  // again in the current layout.
  template <class Rec>
  std::vector<std::uint8_t> LireEtEcrire(TTableDe<Rec>& unite, const OctetsArticle& f, Rec& r,
                                         const TypeVersion& version = V(12, 0, 9, 2)) {
    r = Rec{};
    EXPECT_TRUE(unite.Lire(unite.DispositionDe(version), f.data(), &r, 0, 0));
    std::vector<std::uint8_t> ecrit(unite.Description().Dispositions[0].Taille, 0);
    EXPECT_TRUE(unite.Ecrire(&r, ecrit.data(), 0, 1));
    return ecrit;
  }
  std::string Fichier(const std::string& nom) const { return dossier_.fichier(nom); }

  DossierTemporaire dossier_;
  BasesDeTest bases_{false};
};

// ---- The rules of every GEP table

TEST_F(TablesGEPDeReference, AGEPTableHasNoDefaultRecordAndNamesItsCommandsAfterItself) {
  struct Cas {
    const char* table;
    std::uint32_t code;  // a command of the table
    const char* nom;     // its name
  };
  const Cas cas[] = {
      {"ALTERNANCEGEP", 0x80360000, "CM_CREER_ALTERNANCESGEP_PAR_DEFAUT"},
      {"ALTERNANCEGEP", 0x80360202, "CM_MODIFIER_NOMBRESEMAINES_ALTERNANCEGEP"},
      {"ALTERNANCEGEP", 0x8036020A, "CM_MODIFIER_TRAITE_ALTERNANCEGEP"},
      {"CONSTANTEGEP", 0x803B0000, "CM_CREER_CONSTANTESGEP_PAR_DEFAUT"},
      {"CONSTANTEGEP", 0x803B0200, "CM_MODIFIER_NOMBRESEMAINES_CONSTANTEGEP"},
      {"CONSTANTEGEP", 0x803B0300, "CM_SUPPRIMER_CONSTANTEGEP"},
      {"CONSTANTEGEP", 0x803B0302, "CM_SUPPRIMER_TOUTES_LES_CONSTANTESGEP"},
      {"DISCIPLINEGEP", 0x80400100, "CM_CREER_DISCIPLINEGEP"},
      {"DISCIPLINEGEP", 0x80400202, "CM_MODIFIER_LIBELLE_DISCIPLINEGEP"},
      {"DISCIPLINEGEP", 0x80400204, "CM_MODIFIER_TRAITE_DISCIPLINEGEP"},
      {"MATIEREGEP", 0x80490000, "CM_CREER_MATIERESGEP_PAR_DEFAUT"},
      {"MATIEREGEP", 0x80490206, "CM_MODIFIER_LIBELLELONG_MATIEREGEP"},
      {"DIVISIONGEP", 0x80000000, ""},
      {"GROUPEGEP", 0x80000000, ""},
      {"RELATIONDIVISIONMEFGEP", 0x80000000, ""},
      {"RELATIONMATIEREMATIEREGEP", 0x807F0300, "CM_SUPPRIMER_RELATIONMATIEREMATIEREGEP"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.table);
    TUniteTable* unite = UniteTable::Trouver(c.table);
    ASSERT_NE(unite, nullptr);
    ASSERT_FALSE(unite->Brute());
    EXPECT_TRUE(unite->Description().TableGEP);
    // A new base holds none of its records, and making its defaults makes
    // none.
    EXPECT_EQ(unite->Nombre(), 0u);
    EXPECT_EQ(unite->NumeroParDefaut(), 0u);
    unite->CreerParDefaut();
    EXPECT_EQ(unite->Nombre(), 0u);
    EXPECT_FALSE(unite->AllerAuParDefaut());
    const std::uint32_t code = c.code == 0x80000000 ? unite->Code(0, 0) : c.code;
    const std::string nom = c.nom[0] ? std::string(c.nom)
                                     : "CM_CREER_" +
                                           unite->Nom().substr(0, unite->Nom().size() - 3) +
                                           "SGEP_PAR_DEFAUT";
    EXPECT_EQ(WinTraitement::NomCommande(code), nom);
    // A number that is no record: its line, indented.
    EXPECT_EQ(unite->Decrire(7, {0, 3}, "", 4, false, false),
              "    " + unite->Description().MotInconnu + " N°7 inconnu");
    EXPECT_EQ(unite->Decrire(7, {}, "fin", 0, false, false),
              unite->Description().MotInconnu + " N°7 inconnu fin");
  }
}

TEST_F(TablesGEPDeReference, AGEPTableDescribedWithADefaultRecordIsAFaultOfTheProgram) {
  struct TEssai {
    std::int32_t Position;
    std::uint32_t Ident;
  };
  const auto decrire = [](bool parDefaut) {
    TDescripteur<TEssai> t("ESSAIGEP", 0xFE, "EssaiGEP", "EssaiGEP", "l'essaiGEP");
    t.TableGEP();
    t.Disposition(4).Champ(&TEssai::Ident, 0);
    if (parDefaut) t.D.CreerParDefaut = [] {};
    return std::move(t).Description();
  };
  EXPECT_THROW(TTableDe<TEssai>{decrire(true)}, std::logic_error);
  EXPECT_NO_THROW(TTableDe<TEssai>{decrire(false)});
}

// ---- Alternations

TEST_F(TablesGEPDeReference, AnAlternationGoesFromItsBytesToItsRecordAndBack) {
  OctetsArticle f(AG::TailleFichier);
  f.Entier(0, 9).Texte(4, "H").Entier(8, 36).Texte(12, "X").Texte(14, "Hebdo");
  f.Texte(25, "Toutes les semaines").Octet(66, 1);
  TAlternanceGEP a;
  EXPECT_EQ(LireEtEcrire(AG::Unite(), f, a), f.Octets());
  EXPECT_EQ(a.Ident, 9u);
  EXPECT_EQ(a.Code.str(), "H");
  EXPECT_EQ(a.NombreSemaines, 36);
  EXPECT_EQ(a.Cof.str(), "X");
  EXPECT_EQ(a.Libelle.str(), "Hebdo");
  EXPECT_EQ(a.LibelleLong.str(), "Toutes les semaines");
  EXPECT_TRUE(a.Traite);
}

TEST_F(TablesGEPDeReference, AnOldAlternationIsKeptOnlyWithAWholeCodeAndWeeksOfAYear) {
  struct Cas {
    const char* code;
    std::size_t longueur;  // of the code, a NUL among its characters
    std::int32_t semaines;
    bool garde;
  };
  const Cas cas[] = {{"Q1", 2, 52, true},  {"Q2", 2, 1, true},     {"Q3", 2, 0, false},
                     {"Q4", 2, 53, false}, {"Q5", 2, -1, false},   {"Q\0X", 3, 30, false},
                     {"", 0, 30, true}};
  std::vector<OctetsArticle> articles;
  for (const Cas& c : cas) {
    OctetsArticle f(64);
    f.Octet(0, static_cast<std::uint8_t>(c.longueur));
    for (std::size_t i = 0; i < c.longueur; ++i)
      f.Octet(1 + i, static_cast<std::uint8_t>(c.code[i]));
    f.Entier(4, static_cast<std::uint32_t>(c.semaines)).Texte(8, "C").Texte(10, "Libellé");
    f.Texte(21, "Libellé long").Octet(62, 1).Octet(63, 0xAA);
    articles.push_back(f);
  }
  LireAncienFormat(Fichier("Ancien.ZEM"), V(9, 0, 0, 0), articles,
                   [](TFluxFichier& flux, std::uint32_t n, bool garder) {
                     AG::LireAlternancesGEPAncienFormat(flux, n, garder);
                   });
  std::uint32_t rang = 0;
  for (const Cas& c : cas) {
    ++rang;
    SCOPED_TRACE(rang);
    const std::string code(c.code, c.longueur);
    ASSERT_EQ(AG::AllerALAlternanceGEPDeCode(code), c.garde);
    // A record passed over stands for nothing: the references to its place
    // go nowhere.
    const std::uint32_t copie = UniteTable::CopieDans("ALTERNANCEGEP", rang, 0);
    EXPECT_EQ(copie, c.garde ? AG::Unite().NumeroCourant() : 0u);
    if (!c.garde) continue;
    const TAlternanceGEP a = *AG::Unite().Tampon();
    EXPECT_EQ(a.NombreSemaines, c.semaines);
    EXPECT_EQ(a.Cof.str(), "C");
    EXPECT_EQ(a.Libelle.str(), "Libellé");
    EXPECT_EQ(a.LibelleLong.str(), "Libellé long");
    EXPECT_TRUE(a.Traite);
  }
  EXPECT_EQ(AG::NombreDAlternancesGEP(), 3u);
}

TEST_F(TablesGEPDeReference, AnAlternationsCodeIsUniqueAndItsSettersAreItsOnlyChanges) {
  TAlternanceGEP* a = AG::Unite().Tampon();
  AG::InitialiserAlternanceGEP(*a);
  a->Code = "SEMAINE";  // cut to 3
  a->NombreSemaines = 36;
  ASSERT_TRUE(AG::InsererAlternanceGEPCourante());
  AG::InitialiserAlternanceGEP(*a);
  a->Code = "SEM";
  EXPECT_FALSE(AG::InsererAlternanceGEPCourante());
  EXPECT_EQ(AG::Unite().DernierIdent(), 1u);
  ASSERT_TRUE(AG::AllerALAlternanceGEPDeCode("SEMXX"));
  EXPECT_TRUE(AG::ModifierNombreSemainesAlternanceGEPCourante(40));
  EXPECT_TRUE(AG::ModifierTraiteAlternanceGEPCourante(true));
  ASSERT_TRUE(AG::AllerALAlternanceGEPDeCode("SEM"));
  EXPECT_EQ(AG::NombreSemainesAlternanceGEPCourante(), 40);
  EXPECT_TRUE(AG::TraiteAlternanceGEPCourante());
  // Only the import remakes alternations: no deletion of one.
  EXPECT_FALSE(AG::SupprimerAlternanceGEPCourante(false));
  EXPECT_EQ(AG::NombreDAlternancesGEP(), 1u);
  // Nothing to check in a table without references.
  EXPECT_TRUE(AG::VerifierTableAlternanceGEP(true, true));
}

// ---- Disciplines

TEST_F(TablesGEPDeReference, DisciplinesOfEveryLayoutAreRead) {
  OctetsArticle f(DG::TailleFichier);
  f.Entier(0, 3).Texte(4, "L0201").Texte(10, "LETTRES").Octet(21, 1);
  TDisciplineGEP d;
  EXPECT_EQ(LireEtEcrire(DG::Unite(), f, d), f.Octets());
  EXPECT_EQ(d.Nom.str(), "L0201");
  EXPECT_EQ(d.Libelle.str(), "LETTRES");
  EXPECT_TRUE(d.Traite);
  // Old files: before 7 without a label; then with one; from 10 the current
  // layout with the Idents.
  struct Cas {
    TypeVersion version;
    OctetsArticle octets;
    const char* libelle;
    bool traite;
  };
  std::vector<Cas> cas;
  cas.push_back({V(6, 5, 0, 0), OctetsArticle(7), "", true});
  cas.back().octets.Texte(0, "ANGL").Octet(6, 1);
  cas.push_back({V(7, 0, 0, 0), OctetsArticle(18), "ANGLAIS", false});
  cas.back().octets.Texte(0, "ANGL").Texte(6, "ANGLAIS");
  cas.push_back({V(9, 9, 0, 0), OctetsArticle(18), "ANGLAIS", true});
  cas.back().octets.Texte(0, "ANGL").Texte(6, "ANGLAIS").Octet(17, 1);
  cas.push_back({V(10, 0, 0, 0), OctetsArticle(24), "ANGLAIS", true});
  cas.back().octets.Entier(0, 12).Texte(4, "ANGL").Texte(10, "ANGLAIS").Octet(21, 1);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.version.Version);
    bases_.Nouvelle();
    LireAncienFormat(Fichier("Ancien.ZEM"), c.version, {c.octets},
                     [](TFluxFichier& flux, std::uint32_t n, bool garder) {
                       DG::LireDisciplinesGEPAncienFormat(flux, n, garder);
                     });
    ASSERT_TRUE(DG::AllerALaDisciplineGEPDeNom("ANGL"));
    EXPECT_EQ(DG::LibelleDisciplineGEPCourante(), c.libelle);
    EXPECT_EQ(DG::TraiteDisciplineGEPCourante(), c.traite);
    WinTranslation::Liberer();
  }
}

TEST_F(TablesGEPDeReference, ADisciplinesCodeIsUniqueAndItsDumpShowsItsFields) {
  ASSERT_TRUE(DG::CreerDisciplineGEP("L0201X"));  // cut to 5
  const std::uint32_t lettres = DG::Unite().NumeroCourant();
  EXPECT_EQ(DG::NomDisciplineGEPCourante(), "L0201");
  EXPECT_FALSE(DG::CreerDisciplineGEP("L0201"));
  EXPECT_EQ(DG::NombreDeDisciplinesGEP(), 1u);
  EXPECT_TRUE(DG::ModifierLibelleDisciplineGEPCourante("LETTRES MODERNES"));
  EXPECT_EQ(DG::LibelleDisciplineGEPCourante(), "LETTRES MO");
  EXPECT_EQ(DG::TexteTraiteDisciplineGEPCourante(), "Faux");
  EXPECT_TRUE(DG::ModifierTraiteDisciplineGEPCourante(true));
  EXPECT_EQ(DG::DecrireDisciplineGEP(lettres, {0, 2, 3, 4, 5}, "", 2, false, false),
            "DisciplineGEP : N°" + std::to_string(lettres) +
                "; Ident = 1; Nom = 'L0201'; Libelle = 'LETTRES MO'; Traite = Vrai;");
  EXPECT_TRUE(DG::AllerALaDisciplineGEPDIdent(1));
  EXPECT_EQ(DG::NumeroDisciplineGEPDIdent(1), lettres);
  EXPECT_EQ(DG::NumeroDisciplineGEPDIdent(2), 0u);
  EXPECT_EQ(DG::NumeroDisciplineGEPParDefaut(), 0u);
}

TEST_F(TablesGEPDeReference, MergedDisciplinesOfATakenCodeStandForTheTargets) {
  bases_.Nouvelle(1);
  ASSERT_TRUE(DG::CreerDisciplineGEP("L0201"));
  ASSERT_TRUE(DG::ModifierLibelleDisciplineGEPCourante("DE L'AUTRE"));
  ASSERT_TRUE(DG::CreerDisciplineGEP("M1000"));
  NetBase::BaseCourante = 0;
  ASSERT_TRUE(DG::CreerDisciplineGEP("L0201"));
  ASSERT_TRUE(DG::ModifierLibelleDisciplineGEPCourante("LETTRES"));
  const std::uint32_t lettres = DG::Unite().NumeroCourant();
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  EXPECT_EQ(DG::NombreDeDisciplinesGEP(), 2u);
  ASSERT_TRUE(DG::AllerALaDisciplineGEPDeNom("L0201"));
  EXPECT_EQ(DG::LibelleDisciplineGEPCourante(), "LETTRES");
  EXPECT_EQ(DG::Unite().NumeroCourant(), lettres);
  EXPECT_TRUE(DG::AllerALaDisciplineGEPDeNom("M1000"));
}

// ---- Constants

TEST_F(TablesGEPDeReference, ConstantsGoFromTheirBytesToTheirRecordAndBack) {
  OctetsArticle f(CG::TailleFichier);
  f.Entier(0, 2).Entier(4, 36).Entier(8, 0xFFFFFFFF).Entier(12, 55);
  for (std::uint32_t n = 1; n <= 25; ++n) {
    f.Entier(16 + 8 * (n - 1), 100 + n);
    if (n < 25) f.Entier(20 + 8 * (n - 1), 200 + n);
  }
  TConstanteGEP c;
  EXPECT_EQ(LireEtEcrire(CG::Unite(), f, c), f.Octets());
  EXPECT_EQ(c.NombreSemaines, 36);
  EXPECT_EQ(c.Debut, -1);
  EXPECT_EQ(c.Duree, 55);
  EXPECT_EQ(c.Paires[0], 101);
  EXPECT_EQ(c.Paires[1], 201);
  EXPECT_EQ(c.Paires[48], 125);
  EXPECT_EQ(c.Paires[49], 0);
  // The old layout: the same fields, without the Ident before them.
  OctetsArticle ancien(212);
  ancien.Entier(0, 33).Entier(4, 7).Entier(8, 8).Entier(12, 41).Entier(12 + 8 * 24, 125);
  LireAncienFormat(Fichier("Ancien.ZEM"), V(9, 0, 0, 0), {ancien},
                   [](TFluxFichier& flux, std::uint32_t n, bool garder) {
                     CG::LireConstantesGEPAncienFormat(flux, n, garder);
                   });
  ASSERT_EQ(CG::NombreDeConstantesGEP(), 1u);
  ASSERT_TRUE(CG::AllerALaConstanteGEP(UniteTable::CopieDans("CONSTANTEGEP", 1, 0)));
  const TConstanteGEP lue = *CG::Unite().Tampon();
  EXPECT_EQ(lue.NombreSemaines, 33);
  EXPECT_EQ(lue.Debut, 7);
  EXPECT_EQ(lue.Duree, 8);
  EXPECT_EQ(lue.Paires[0], 41);
  EXPECT_EQ(lue.Paires[48], 125);
  EXPECT_EQ(CG::TexteNombreSemainesConstanteGEPCourante(), "33");
}

TEST_F(TablesGEPDeReference, ConstantsAreCopiedByAConversionAndNeverByAMerge) {
  for (const std::uint8_t genre : {std::uint8_t{1}, std::uint8_t{3}}) {
    SCOPED_TRACE(genre);
    bases_.Nouvelle(1);
    TConstanteGEP* c = CG::Unite().Tampon();
    CG::InitialiserConstanteGEP(*c);
    c->NombreSemaines = 35;
    ASSERT_TRUE(CG::InsererConstanteGEPCourante());
    bases_.Nouvelle(0);
    EXPECT_EQ(CG::NombreDeConstantesGEP(), 0u);
    ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), genre, nullptr));
    ASSERT_EQ(CG::NombreDeConstantesGEP(), genre == 3 ? 1u : 0u);
    if (genre == 3) {
      ASSERT_TRUE(CG::AllerALaConstanteGEP(1));
      EXPECT_EQ(CG::NombreSemainesConstanteGEPCourante(), 35);
    }
    bases_.Liberer(1);
  }
}

TEST_F(TablesGEPDeReference, DeletingEveryConstantLeavesNone) {
  TConstanteGEP* c = CG::Unite().Tampon();
  for (std::int32_t semaines : {30, 36}) {
    CG::InitialiserConstanteGEP(*c);
    c->NombreSemaines = semaines;
    ASSERT_TRUE(CG::InsererConstanteGEPCourante());
  }
  ASSERT_TRUE(CG::AllerALaConstanteGEP(1));
  EXPECT_TRUE(CG::ModifierNombreSemainesConstanteGEPCourante(53));
  CG::SupprimerConstantesGEP();
  EXPECT_EQ(CG::NombreDeConstantesGEP(), 0u);
  EXPECT_EQ(CG::Unite().DernierIdent(), 2u);
}

}  // namespace
}  // namespace zem::tests
