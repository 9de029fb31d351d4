// The places of birth, the formations, the GEP divisions, the GEP groups and
// the formations of GEP divisions: their layouts from bytes built at their
// offsets, keys, checks, deletions and merges.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "EcoleDeTest.h"
#include "OutilsTables.h"
#include "framework/Version.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/relations/WinPays.h"
#include "model/relations/WinRelationDivisionMEFGEP.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrat.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinLieu.h"
#include "model/resources/WinMEF.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace Divisions = WinDivisionGEP;
namespace GroupesGEP = WinGroupeGEP;
namespace DivisionsMEF = WinRelationDivisionMEFGEP;

// Takes each table through creation, reading from bytes laid at known offsets, writing back,
// damage and mending, and a merge of base 1 into base 0. SurEcoleDeTest supplies the school's
// classes and groups in e_, the bases and the scripted answers. A reference is a record number in
// memory but an Ident in a file record, so reading one needs the named record to be in the base
// already. Files before version 10 hold places instead, which WinTranslation turns into numbers;
// the tests that fill its correspondences free them when done.
class TablesGEP : public SurEcoleDeTest {
 protected:
  std::uint32_t NouveauContrat(const char* code) {
    // 0 stands for a refused creation; otherwise the new contract is current and its number is
    // returned.
    return WinContrat::CreerContrat(code) ? WinContrat::Unite().NumeroCourant() : 0;
  }
};

// ---- Places of birth

TEST_F(TablesGEP, APlaceHasALabelUniqueWhateverItsCaseAndACountry) {
  ASSERT_TRUE(WinLieu::CreerLieu("Saint-Étienne"));
  EXPECT_FALSE(WinLieu::CreerLieu("SAINT-ÉTIENNE"));
  ASSERT_TRUE(WinPays::CreerPays("France", "française", "FR"));
  const std::uint32_t france = WinPays::Unite().NumeroCourant();
  ASSERT_TRUE(WinLieu::AllerAuLieuDeLibelle("saint-étienne"));
  EXPECT_TRUE(WinLieu::ModifierPaysLieuCourant(france));
  EXPECT_FALSE(WinLieu::ModifierPaysLieuCourant(77));
  EXPECT_EQ(WinLieu::DecrireLieuCourant({3}, "", 0, false, false),
            "Lieu : Libelle = 'Saint-Étienne';");
  // The file record, and a country that is gone.
  OctetsArticle f(WinLieu::TailleFichier);
  // The place's own Ident lies at 0, its label at 4 and its country's Ident at 36. IdentDans turns
  // the number of France into the Ident a file holds, and the read must give the number back.
  // Writing the structure again must rebuild the same bytes, the Ident 7 included.
  f.Entier(0, 7).Texte(4, "Lyon").Entier(36, IdentDans("PAYS", france));
  TLieu l{};
  const TDisposition& d = WinLieu::Unite().DispositionDe(Version::Creer("ZEM", 12, 0, 9, 2));
  ASSERT_TRUE(WinLieu::Unite().Lire(d, f.data(), &l, 0, 0));
  EXPECT_EQ(l.Libelle.str(), "Lyon");
  EXPECT_EQ(l.Pays, france);
  std::vector<std::uint8_t> ecrit(WinLieu::TailleFichier, 0);
  ASSERT_TRUE(WinLieu::Unite().Ecrire(&l, ecrit.data(), 0, 1));
  EXPECT_EQ(ecrit, f.Octets());
  // No country has the Ident 55, so the read of the whole record fails instead of giving a place
  // with no country.
  f.Entier(36, 55);
  EXPECT_FALSE(WinLieu::Unite().Lire(d, f.data(), &l, 0, 0));
  // A deleted country leaves its places none.
  ASSERT_TRUE(WinPays::SupprimerPays(france, true));
  ASSERT_TRUE(WinLieu::AllerAuLieuDeLibelle("Saint-Étienne"));
  EXPECT_EQ(WinLieu::PaysLieuCourant(), 0u);
}

// ---- Formations

TEST_F(TablesGEP, AFormationsCodesAreUniqueTogetherAndItsLabelGivesItsLevel) {
  // The key is the pair of codes: 2GT with B is a second formation, while 2gt with a repeats the
  // first whatever its case.
  ASSERT_TRUE(WinMEF::CreerMEF("2GT", "A", "2NDE", "SECONDE GENERALE", true));
  EXPECT_TRUE(WinMEF::CreerMEF("2GT", "B", "2NDE", "2NDE GENERALE", false));
  EXPECT_FALSE(WinMEF::CreerMEF("2gt", "a", "X", "Y", false));
  ASSERT_TRUE(WinMEF::AllerAuMEFDeCodes("2GT", "A"));
  EXPECT_EQ(WinMEF::Unite().Tampon()->EffectifParClasse, 30);
  EXPECT_EQ(WinMEF::TexteEffectifParClasseMEFCourant(), "30");
  EXPECT_EQ(WinMEF::TexteCreationManuelleMEFCourant(), "Vrai");
  // A new formation starts with 30 students per class. 0 is accepted as a value and shown as a
  // dash, not as a number.
  ASSERT_TRUE(WinMEF::ModifierEffectifParClasseMEFCourant(0));
  EXPECT_EQ(WinMEF::TexteEffectifParClasseMEFCourant(), "-");
  // The level is worked out from the long label and depends on its case: TERMINALE gives 7,
  // terminale gives 0. 2NDE and SECONDE are two writings of level 5, while a label cut short,
  // empty or not known gives 0.
  const std::pair<const char*, std::uint32_t> niveaux[] = {
      {"6EME", 1}, {"5EME", 2},      {"4EME", 3},      {"3EME", 4}, {"2NDE", 5}, {"SECONDE", 5},
      {"1ERE", 6}, {"TERMINALE", 7}, {"terminale", 0}, {"Sec", 0},  {"", 0},     {"BTS", 0}};
  std::uint32_t i = 0;
  for (const auto& [libelle, niveau] : niveaux) {
    // The counter makes the second code differ at each turn; with the same pair of codes the
    // second creation would be refused.
    ASSERT_TRUE(WinMEF::CreerMEF("N", std::to_string(++i), "", libelle, false));
    EXPECT_EQ(WinMEF::NiveauScolaireMEFCourant(), niveau) << libelle;
  }
  TListeNumeros rangs;
  Traces::InitialiserListe(rangs);
  // The callback returns false to go on to the next formation. Two formations have the code 2GT,
  // and CodesMEFs writes one code for each rank in the list without removing repeats. The list
  // must be initialised before it is filled and freed afterwards.
  WinMEF::ParcourirMEFs(0, [&] {
    if (WinMEF::Unite().Tampon()->Code.vue() == "2GT") WinMEF::AjouterRangMEFCourant(rangs);
    return false;
  });
  std::string codes;
  WinMEF::CodesMEFs(rangs, codes);
  EXPECT_EQ(codes, "2GT, 2GT");
  Traces::LibererListe(rangs);
}

TEST_F(TablesGEP, FormationsOfOldFormatFilesAreReadByTheirVersion) {
  DossierTemporaire d;
  struct Cas {
    TypeVersion version;
    std::uint32_t taille, mefGEP, creation;
    bool avecNiveau;
  };
  // The later layout puts the level at 76 and the headcount at 80. That pushes the GEP formation
  // from 76 to 84 and the manual creation flag from 80 to 88, so the record grows by 8 bytes, from
  // 84 to 92.
  const Cas cas[] = {{Version::Creer("ZEM", 7, 0, 0, 0), 84, 76, 80, false},
                     {Version::Creer("ZEM", 9, 0, 0, 0), 92, 84, 88, true}};
  for (const Cas& c : cas) {
    bases_.Nouvelle();
    // The level's place 1 in the old file stands for that level.
    const std::uint32_t niveau = InsererArticleDe("NIVEAU", 3);
    ASSERT_NE(niveau, 0u);
    WinTranslation::CreerSiAbsent();
    WinTranslation::MemoriserCorrespondance(UniteTable::Trouver("NIVEAU")->Handle(), 1, niveau);
    OctetsArticle f(c.taille);
    f.Texte(0, "MATR").Texte(12, "2GT").Texte(19, "2NDE").Texte(26, "SECONDE").Texte(67, "B");
    f.Entier(c.mefGEP, 4).Octet(c.creation, 1);
    if (c.avecNiveau) f.Entier(76, 1).Entier(80, 31);
    LireAncienFormat(d.fichier("Ancien.ZEM"), c.version, {f},
                     [](TFluxFichier& flux, std::uint32_t n, bool stocker) {
                       WinMEF::LireMEFsAncienFormat(flux, n, stocker);
                     });
    ASSERT_TRUE(WinMEF::AllerAuMEFDeCodes("2GT", "B"));
    const TMEF m = *WinMEF::Unite().Tampon();
    EXPECT_EQ(m.Matricule.str(), "MATR");
    EXPECT_EQ(m.LibelleLong.str(), "SECONDE");
    EXPECT_EQ(m.MEFGEP, 4u);  // translated once every table is read
    EXPECT_TRUE(m.CreationManuelle);
    // The headcount per class is not among the values written to the record; the read gives it 30,
    // as a creation does.
    EXPECT_EQ(m.EffectifParClasse, 30);
    // The 84-byte layout has neither level nor headcount, so both are read as 0. In the longer one
    // the level goes through the correspondence noted for place 1.
    EXPECT_EQ(m.Niveau, c.avecNiveau ? niveau : 0u);
    EXPECT_EQ(m.EffectifMEF, c.avecNiveau ? 31 : 0);
    // No GEP formation stands for place 4: none.
    WinMEF::TraduireMEFGEPMEFs();
    ASSERT_TRUE(WinMEF::AllerAuMEFDeCodes("2GT", "B"));
    EXPECT_EQ(WinMEF::Unite().Tampon()->MEFGEP, 0u);
    // Freed at each turn, so that the next version is read with correspondences of its own.
    WinTranslation::Liberer();
  }
}

// Once every section of an old file is read, the formations' GEP formations,
// the places' countries and the students' places and countries are
// translated from the places of a file before version 10; a later file names
// them by Idents, made numbers as they were read, which the correspondences
// of the read (here standing each for another record) must not change.
TEST_F(TablesGEP, ReferencesReadBeforeTheirRecordsAreTranslatedOnlyFromPlaces) {
  struct Cas {
    TypeVersion version;
    bool places;
  };
  const Cas cas[] = {{Version::Creer("ZEM", 9, 0, 1, 0), true},
                     {Version::Creer("ZEM", 10, 0, 0, 0), false},
                     {Version::Creer("ZEM", 12, 0, 9, 1), false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.version.Version);
    bases_.Nouvelle();
    // Each table gets two records, and the references name the first. The correspondences noted
    // further down send the first to the second, so a translation that runs shows as a changed
    // reference, and one that is passed over as an unchanged one.
    const std::uint32_t gep1 = InsererArticleDe("MEFGEP", 3), gep2 = InsererArticleDe("MEFGEP", 4);
    ASSERT_TRUE(WinPays::CreerPays("Pologne", "", "PL"));
    const std::uint32_t pays1 = WinPays::Unite().NumeroCourant();
    ASSERT_TRUE(WinPays::CreerPays("Suède", "", "SE"));
    const std::uint32_t pays2 = WinPays::Unite().NumeroCourant();
    ASSERT_TRUE(WinLieu::CreerLieu("Cracovie"));
    const std::uint32_t lieu1 = WinLieu::Unite().NumeroCourant();
    ASSERT_TRUE(WinLieu::ModifierPaysLieuCourant(pays1));
    ASSERT_TRUE(WinLieu::CreerLieu("Uppsala"));
    const std::uint32_t lieu2 = WinLieu::Unite().NumeroCourant();
    ASSERT_TRUE(WinMEF::CreerMEF("3E", "", "3EME", "TROISIEME", false));
    const std::uint32_t mef = WinMEF::Unite().NumeroCourant();
    ASSERT_TRUE(WinMEF::ModifierMEFGEPMEFCourant(gep1));
    const std::uint32_t eleve = EleveDeTest("Curie", "Ève");
    ASSERT_TRUE(WinEleve::ModifierLieuEleve(eleve, lieu1));
    ASSERT_TRUE(WinEleve::ModifierPaysEleve(eleve, pays1));
    WinTranslation::CreerSiAbsent();
    WinTranslation::MemoriserCorrespondance(UniteTable::Trouver("MEFGEP")->Handle(), gep1, gep2);
    WinTranslation::MemoriserCorrespondance(WinPays::Unite().Handle(), pays1, pays2);
    WinTranslation::MemoriserCorrespondance(WinLieu::Unite().Handle(), lieu1, lieu2);
    // The three translations take no version as a parameter and go by this shared one. It has to
    // be set before they run and put back afterwards, or the code that follows would still see the
    // version of this case.
    Version::VersionBase = c.version;
    WinMEF::TraduireMEFGEPMEFs();
    WinLieu::TraduirePaysLieux();
    WinEleve::TraduireLieuPaysEleves();
    Version::VersionBase = TypeVersion{};
    WinTranslation::Liberer();
    EXPECT_EQ(WinMEF::Unite().Valeur(mef, &TMEF::MEFGEP), c.places ? gep2 : gep1);
    EXPECT_EQ(WinLieu::Unite().Valeur(lieu1, &TLieu::Pays), c.places ? pays2 : pays1);
    // A place of no country keeps none.
    EXPECT_EQ(WinLieu::Unite().Valeur(lieu2, &TLieu::Pays), 0u);
    EXPECT_EQ(WinEleve::Unite().Valeur(eleve, &TEleve::Lieu), c.places ? lieu2 : lieu1);
    EXPECT_EQ(WinEleve::Unite().Valeur(eleve, &TEleve::Pays), c.places ? pays2 : pays1);
  }
}

// ---- GEP divisions

TEST_F(TablesGEP, ADivisionAndAPartMayShareANameNotTwoDivisionsOfAnEstablishment) {
  const std::uint32_t a = DivisionGEPDeTest("2NDE A");
  ASSERT_NE(a, 0u);
  EXPECT_EQ(DivisionGEPDeTest("2nde a"), 0u);
  // DivisionGEPDeTest takes just a name, so the buffer is filled by hand: initialise, set the
  // fields, insert. Initialising again before the next record matters, because the part flag set
  // here would otherwise stay in the buffer and make that one a part too.
  TDivisionGEP& d = *Divisions::Unite().Tampon();
  Divisions::InitialiserDivisionGEP(d);
  d.Nom = "2NDE A";
  d.Partie = true;
  ASSERT_TRUE(Divisions::InsererDivisionGEPCourante());
  const std::uint32_t partie = Divisions::Unite().NumeroCourant();
  const std::uint32_t autre = EtablissementDeTest(2);
  Divisions::InitialiserDivisionGEP(d);
  d.Nom = "2NDE A";
  d.Etablissement = autre;
  EXPECT_TRUE(Divisions::InsererDivisionGEPCourante());
  EXPECT_EQ(Divisions::NumeroDivisionGEPDeNom("2NDE A", false), a);
  EXPECT_EQ(Divisions::NumeroDivisionGEPDeNom("2NDE A", true), partie);
  // Uniqueness ignores case but this search does not: 2nde a finds nothing, although its creation
  // was refused as a duplicate.
  EXPECT_EQ(Divisions::NumeroDivisionGEPDeNom("2nde a", false), 0u);
  EXPECT_EQ(Divisions::Unite().Tampon()->Contrat, WinContrat::NumeroContratParDefaut());
  // The divisions in record order, up to the first part.
  std::vector<std::uint32_t> vues;
  Divisions::ParcourirDivisionsGEP([&] {
    vues.push_back(Divisions::Unite().NumeroCourant());
    return false;
  });
  // The records follow each other as division, part, division of the other establishment. The part
  // ends the walk, so the third record is not visited although it is a whole division.
  EXPECT_EQ(vues, std::vector<std::uint32_t>{a});
  ASSERT_TRUE(Divisions::AllerALaDivisionGEP(a));
  // A contract cannot be taken away through this function: 0 is refused, just as an establishment
  // or a main teacher of a number that does not exist.
  EXPECT_FALSE(Divisions::ModifierContratDivisionGEPCourante(0));
  EXPECT_FALSE(Divisions::ModifierEtablissementDivisionGEPCourante(99));
  EXPECT_FALSE(Divisions::ModifierProfPrincipalDivisionGEPCourante(99));
}

TEST_F(TablesGEP, TheThreeLayoutsOfADivision) {
  const std::uint32_t etablissement = EtablissementDeTest(2);
  const std::uint32_t contrat = NouveauContrat("X");
  const std::uint32_t professeur = InsererArticleDe("PROFESSEURGEP", 6);
  const std::uint32_t principal = UniteTable::NumeroParDefautDe("ETABLISSEMENT");
  const std::uint32_t defaut = WinContrat::NumeroContratParDefaut();
  struct Cas {
    TypeVersion version;
    std::uint32_t taille, etablissement, contrat;
  };
  // Each later layout adds 4 bytes at the end: the establishment at 44, then the contract at 48.
  // For a record too short to hold them, the expected values are the main establishment and the
  // default contract.
  const Cas cas[] = {{Version::Creer("ZEM", 12, 0, 0, 0), 52, etablissement, contrat},
                     {Version::Creer("ZEM", 11, 0, 0, 5), 48, etablissement, defaut},
                     {Version::Creer("ZEM", 10, 0, 9, 0), 44, principal, defaut}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.taille);
    const TDisposition& d = Divisions::Unite().DispositionDe(c.version);
    ASSERT_EQ(d.Taille, c.taille);
    OctetsArticle f(c.taille);
    // The fields below offset 44 lie at the same place in the three layouts, so they are written
    // once for all; the last two depend on the size of the case.
    f.Entier(0, 8).Texte(4, "1ERE S").Entier(24, 33).Octet(28, 1);
    f.Entier(32, IdentDans("PROFESSEURGEP", professeur)).Octet(36, 1).Texte(37, "ANFF");
    if (c.taille >= 48) f.Entier(44, IdentDans("ETABLISSEMENT", etablissement));
    if (c.taille == 52) f.Entier(48, IdentDans("CONTRAT", contrat));
    TDivisionGEP r{};
    ASSERT_TRUE(Divisions::Unite().Lire(d, f.data(), &r, 0, 0));
    EXPECT_EQ(r.Nom.str(), "1ERE S");
    EXPECT_EQ(r.Effectif, 33);
    EXPECT_TRUE(r.Partie);
    EXPECT_EQ(r.ProfPrincipal, professeur);
    EXPECT_TRUE(r.Traite);
    EXPECT_EQ(r.ANFF.str(), "ANFF");
    EXPECT_EQ(r.Etablissement, c.etablissement);
    EXPECT_EQ(r.Contrat, c.contrat);
    // Ecrire gives the 52-byte layout, so this is the one case whose bytes can be compared with
    // those read.
    if (c.taille == 52) {
      std::vector<std::uint8_t> ecrit(52, 0);
      ASSERT_TRUE(Divisions::Unite().Ecrire(&r, ecrit.data(), 0, 1));
      EXPECT_EQ(ecrit, f.Octets());
      // A contract of Ident 0 is read as none; one that is gone drops it.
      f.Entier(48, 0);
      ASSERT_TRUE(Divisions::Unite().Lire(d, f.data(), &r, 0, 0));
      EXPECT_EQ(r.Contrat, 0u);
      f.Entier(48, 77);
      EXPECT_FALSE(Divisions::Unite().Lire(d, f.data(), &r, 0, 0));
    }
  }
}

TEST_F(TablesGEP, DeletingADivisionEmptiesItsClassesPartsAndStudentsAndDeletesItsFormations) {
  const std::uint32_t division = DivisionGEPDeTest("6EME A");
  ASSERT_TRUE(WinClasse::AllerALaClasse(e_.c6A));
  ASSERT_TRUE(WinClasse::ModifierDivisionGEPClasseCourante(division));
  EXPECT_EQ(WinClasse::NomDivisionGEPClasseCourante(), "6EME A");
  // The formations are linked with mef2 first. A walk in the order the links were made would give
  // mef2, mef1, so the result expected below can come only from the order of the formations.
  const std::uint32_t mef1 = InsererArticleDe("MEFGEP", 1), mef2 = InsererArticleDe("MEFGEP", 2);
  ASSERT_TRUE(DivisionsMEF::CreerRelationDivisionMEFGEP(division, mef2));
  ASSERT_TRUE(DivisionsMEF::CreerRelationDivisionMEFGEP(division, mef1));
  EXPECT_FALSE(DivisionsMEF::CreerRelationDivisionMEFGEP(division, mef1));
  EXPECT_FALSE(DivisionsMEF::CreerRelationDivisionMEFGEP(division, 99));
  // The formations of the class's division, in formation order.
  std::vector<std::uint32_t> vues;
  ASSERT_TRUE(WinClasse::AllerALaClasse(e_.c6A));
  DivisionsMEF::ParcourirMEFGEPDeLaClasseCourante([&] {
    vues.push_back(UniteTable::Trouver("MEFGEP")->NumeroCourant());
    return false;
  });
  EXPECT_EQ(vues, (std::vector<std::uint32_t>{mef1, mef2}));
  // c5B has no division, hence no formation to visit. The callback, which would stop at once with
  // true, is not called, and the walk returns false.
  ASSERT_TRUE(WinClasse::AllerALaClasse(e_.c5B));
  EXPECT_FALSE(DivisionsMEF::ParcourirMEFGEPDeLaClasseCourante([] { return true; }));
  // The deletion is not forced and still succeeds, although a class and two formations are linked
  // to the division. The class is left with 0 and the links are deleted, so neither keeps the
  // number of a record that is gone.
  EXPECT_TRUE(Divisions::SupprimerDivisionGEP(division, false));
  EXPECT_EQ(WinClasse::DivisionGEPClasse(e_.c6A), 0u);
  EXPECT_EQ(DivisionsMEF::NombreDeRelationsDivisionMEFGEP(), 0u);
}

TEST_F(TablesGEP, AGroupsClassesOfOneDivisionGiveItThatDivisionsContract) {
  const std::uint32_t contrat = NouveauContrat("X");
  const std::uint32_t division = DivisionGEPDeTest("6EME A");
  ASSERT_TRUE(Divisions::AllerALaDivisionGEP(division));
  ASSERT_TRUE(Divisions::ModifierContratDivisionGEPCourante(contrat));
  for (std::uint32_t classe : {e_.c6A, e_.c5B})
    ASSERT_TRUE(WinClasse::ModifierDivisionGEPClasse(classe, division));
  // Starting from 0 shows that the contract found was written by the call. Both classes share one
  // division, so a single contract comes out for the group.
  std::uint32_t calcule = 0;
  ASSERT_TRUE(WinGroupe::AllerAuGroupe(e_.euro));
  WinGroupe::ContratGroupeCourantCoherent(calcule);
  EXPECT_EQ(calcule, contrat);
}

TEST_F(TablesGEP, ADivisionsChecksMendItsEstablishmentAndContract) {
  const std::uint32_t division = DivisionGEPDeTest("2NDE A");
  // AbimerReference puts a wrong value straight into the field at the given offset, since the
  // functions that modify a division refuse a reference to a missing record.
  ASSERT_TRUE(AbimerReference("DIVISIONGEP", division, offsetof(TDivisionGEP, Etablissement)));
  ASSERT_TRUE(AbimerReference("DIVISIONGEP", division, offsetof(TDivisionGEP, Contrat)));
  // One answer is scripted for each message expected. The check mends one fault of the division in
  // a pass: the establishment in the first, the contract in the second, both returning false, and
  // the third finds nothing more. A caller that wants a sound table therefore has to repeat the
  // check until it returns true.
  reponses_.Repondre(mrOk).Repondre(mrOk);
  EXPECT_FALSE(Divisions::VerifierTableDivisionGEP(true, true));
  EXPECT_FALSE(Divisions::VerifierTableDivisionGEP(true, true));
  EXPECT_TRUE(Divisions::VerifierTableDivisionGEP(true, true));
  EXPECT_EQ(Textes(), (std::vector<std::string>{
                          "NumeroEtablissement incorrect pour la division GEP DivisionGEP : N°1;",
                          "NumeroContrat incorrect pour la division GEP DivisionGEP : N°1;"}));
  EXPECT_EQ(Article(Divisions::Unite(), division).Contrat, WinContrat::NumeroContratParDefaut());
}

TEST_F(TablesGEP, AMergedDivisionsContractStandsForTheSourcesContract) {
  // The target numbers its contracts otherwise than the source.
  const std::uint32_t autre = NouveauContrat("Z");
  bases_.Nouvelle(1);
  const std::uint32_t contrat = NouveauContrat("A");
  ASSERT_EQ(contrat, autre);
  const std::uint32_t division = DivisionGEPDeTest("2NDE A");
  ASSERT_TRUE(Divisions::AllerALaDivisionGEP(division));
  ASSERT_TRUE(Divisions::ModifierContratDivisionGEPCourante(contrat));
  ASSERT_NE(DivisionGEPDeTest("2NDE B"), 0u);
  // 2NDE B is current after its creation, and its contract is made wrong in the source. There is
  // nothing to translate, so the merged division takes the default contract of the target and is
  // not lost.
  ASSERT_TRUE(AbimerReference("DIVISIONGEP", Divisions::Unite().NumeroCourant(),
                              offsetof(TDivisionGEP, Contrat)));
  // The source is still the current base here. The searches after the merge look in the current
  // base, so the target has to be made current.
  NetBase::BaseCourante = 0;
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  ASSERT_TRUE(Divisions::AllerALaDivisionGEPDeNom(false, "2NDE A"));
  EXPECT_EQ(Divisions::TexteContratDivisionGEPCourante(), "A");
  EXPECT_NE(Divisions::Unite().Tampon()->Contrat, autre);
  ASSERT_TRUE(Divisions::AllerALaDivisionGEPDeNom(false, "2NDE B"));
  EXPECT_EQ(Divisions::Unite().Tampon()->Contrat, WinContrat::NumeroContratParDefaut());
  WinTranslation::Liberer();
}

// ---- GEP groups

TEST_F(TablesGEP, AGEPGroupsNameIsUniqueInItsEstablishmentWhateverItsCase) {
  const std::uint32_t principal = UniteTable::NumeroParDefautDe("ETABLISSEMENT");
  const std::uint32_t autre = EtablissementDeTest(2);
  ASSERT_TRUE(GroupesGEP::CreerGroupeGEP(principal, "3A1 du groupe de latin"));
  // A name keeps 16 characters, so the text is cut after de. The same 16 characters in another
  // case are then refused in this establishment but accepted in the other, because the key is the
  // establishment and the name together.
  EXPECT_EQ(GroupesGEP::NomGroupeGEPCourant(), "3A1 du groupe de");
  EXPECT_FALSE(GroupesGEP::CreerGroupeGEP(principal, "3a1 DU GROUPE DE"));
  EXPECT_TRUE(GroupesGEP::CreerGroupeGEP(autre, "3A1 du groupe de"));
  EXPECT_FALSE(GroupesGEP::CreerGroupeGEP(99, "Nouveau"));
  EXPECT_TRUE(GroupesGEP::ModifierANFFGroupeGEPCourant("ABCDEF"));
  EXPECT_EQ(GroupesGEP::ANFFGroupeGEPCourant(), "ABCD");
  // The current group is still the one of the other establishment, the refused creation having
  // left it in place. Moving it would give the main establishment this name twice, so the key is
  // checked on a move as it is on a creation.
  EXPECT_FALSE(GroupesGEP::ModifierEtablissementGroupeGEPCourant(principal));
  EXPECT_EQ(GroupesGEP::NombreDeGroupesGEPDeLEtablissement(principal), 1u);
  const std::uint32_t g = GroupesGEP::Unite().NumeroCourant();
  EXPECT_TRUE(GroupesGEP::IncrementerNbSousGroupeGroupeGEP(g));
  EXPECT_EQ(Article(GroupesGEP::Unite(), g).NbSousGroupe, 1);
  EXPECT_EQ(GroupesGEP::DecrireGroupeGEP(g, {4, 7, 9}, "", 0, false, false),
            "GroupeGEP : Nom = '3A1 du groupe de'; ANFF = 'ABCD'; Contrat = ;");
}

TEST_F(TablesGEP, DeletingAGEPGroupTakesItFromTheGroupsOfTheBase) {
  const std::uint32_t principal = UniteTable::NumeroParDefautDe("ETABLISSEMENT");
  ASSERT_TRUE(GroupesGEP::CreerGroupeGEP(principal, "LATIN"));
  const std::uint32_t latin = GroupesGEP::Unite().NumeroCourant();
  for (std::uint32_t groupe : {e_.euro, e_.soutien})
    ASSERT_TRUE(WinGroupe::ModifierGroupeGEPGroupe(groupe, latin));
  // A group keeps a copy of the GEP group's name beside its number. A deletion has to empty both,
  // which the last loop verifies for the two groups.
  EXPECT_EQ(Article(WinGroupe::Unite(), e_.euro).NomGroupeGEP.str(), "LATIN");
  ASSERT_TRUE(GroupesGEP::CreerGroupeGEP(principal, "GREC"));
  TListeNumeros liste;
  Traces::InitialiserListe(liste);
  // 9 is the number of no GEP group. The call removes from the list the numbers it has deleted and
  // leaves the others, so 9 alone remains, at position 1, where positions start.
  for (std::uint32_t n : {latin, 9u, GroupesGEP::Unite().NumeroCourant()})
    Traces::AjouterEnFin(n, liste);
  EXPECT_TRUE(GroupesGEP::SupprimerGroupesGEP(liste));
  ASSERT_EQ(liste.Nombre, 1u);
  EXPECT_EQ(liste.Valeur(1), 9u);
  Traces::LibererListe(liste);
  EXPECT_EQ(GroupesGEP::NombreDeGroupesGEP(), 0u);
  for (std::uint32_t groupe : {e_.euro, e_.soutien}) {
    EXPECT_EQ(Article(WinGroupe::Unite(), groupe).GroupeGEP, 0u);
    EXPECT_EQ(Article(WinGroupe::Unite(), groupe).NomGroupeGEP.str(), "");
  }
}

TEST_F(TablesGEP, TheThreeLayoutsOfAGEPGroupAndItsChecks) {
  const std::uint32_t etablissement = EtablissementDeTest(2);
  const std::uint32_t contrat = NouveauContrat("X");
  const std::uint32_t principal = UniteTable::NumeroParDefautDe("ETABLISSEMENT");
  const std::uint32_t defaut = WinContrat::NumeroContratParDefaut();
  struct Cas {
    TypeVersion version;
    std::uint32_t taille, etablissement, contrat;
  };
  const Cas cas[] = {{Version::Creer("ZEM", 11, 0, 1, 0), 48, etablissement, contrat},
                     {Version::Creer("ZEM", 11, 0, 0, 9), 44, etablissement, defaut},
                     {Version::Creer("ZEM", 10, 0, 9, 0), 40, principal, defaut}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.taille);
    const TDisposition& d = GroupesGEP::Unite().DispositionDe(c.version);
    ASSERT_EQ(d.Taille, c.taille);
    OctetsArticle f(c.taille);
    f.Entier(0, 8).Entier(4, 2).Texte(8, "LATIN").Entier(28, 17).Octet(32, 1).Texte(33, "AB");
    if (c.taille >= 44) f.Entier(40, IdentDans("ETABLISSEMENT", etablissement));
    if (c.taille == 48) f.Entier(44, IdentDans("CONTRAT", contrat));
    // Lire fills this structure and adds no record to the table, which is why the groups created
    // after the loop are numbered from 1 and the messages name N°2 and N°3.
    TGroupeGEP g{};
    ASSERT_TRUE(GroupesGEP::Unite().Lire(d, f.data(), &g, 0, 0));
    EXPECT_EQ(g.NbSousGroupe, 2);
    EXPECT_EQ(g.Nom.str(), "LATIN");
    EXPECT_EQ(g.Effectif, 17);
    EXPECT_TRUE(g.Traite);
    EXPECT_EQ(g.ANFF.str(), "AB");
    EXPECT_EQ(g.Etablissement, c.etablissement);
    EXPECT_EQ(g.Contrat, c.contrat);
    if (c.taille == 48) {
      std::vector<std::uint8_t> ecrit(48, 0);
      ASSERT_TRUE(GroupesGEP::Unite().Ecrire(&g, ecrit.data(), 0, 1));
      EXPECT_EQ(ecrit, f.Octets());
    }
  }
  // A group whose establishment is gone moves to the main one, unless its
  // name is taken there: then it is deleted.
  ASSERT_TRUE(GroupesGEP::CreerGroupeGEP(principal, "GREC"));
  ASSERT_TRUE(GroupesGEP::CreerGroupeGEP(etablissement, "LATIN"));
  const std::uint32_t latin = GroupesGEP::Unite().NumeroCourant();
  ASSERT_TRUE(GroupesGEP::CreerGroupeGEP(etablissement, "GREC"));
  const std::uint32_t grec = GroupesGEP::Unite().NumeroCourant();
  for (std::uint32_t n : {latin, grec})
    ASSERT_TRUE(AbimerReference("GROUPEGEP", n, offsetof(TGroupeGEP, Etablissement)));
  // LATIN needs one answer and is moved. GREC needs two, one for its wrong establishment and one
  // for the correction that fails, since group 1 already has that name in the main establishment.
  // The three messages come in a single pass, so the next check returns true.
  reponses_.Repondre(mrOk).Repondre(mrOk).Repondre(mrOk);
  EXPECT_FALSE(GroupesGEP::VerifierTableGroupeGEP(true, true));
  EXPECT_EQ(Article(GroupesGEP::Unite(), latin).Etablissement, principal);
  EXPECT_FALSE(GroupesGEP::ExisteGroupeGEP(grec));
  EXPECT_EQ(Textes(), (std::vector<std::string>{
                          "NumeroEtablissement incorrect pour le groupe GEP GroupeGEP : N°2;",
                          "NumeroEtablissement incorrect pour le groupe GEP GroupeGEP : N°3;",
                          "Correction impossible pour le groupe GEP GroupeGEP : N°3;"}));
  EXPECT_TRUE(GroupesGEP::VerifierTableGroupeGEP(true, true));
}

TEST_F(TablesGEP, AMergedGEPGroupOfANameTakenIsTheTargetsOne) {
  const std::uint32_t principal = UniteTable::NumeroParDefautDe("ETABLISSEMENT");
  // 2b here and 2B in the source are the same key. The headcounts of 12 and 30 tell which record
  // survives the merge: 12 is found, so the target's values are kept.
  ASSERT_TRUE(GroupesGEP::CreerGroupeGEP(principal, "2b"));
  ASSERT_TRUE(GroupesGEP::ModifierEffectifGroupeGEPCourant(12));
  const std::uint32_t autre = NouveauContrat("Z");
  bases_.Nouvelle(1);
  ASSERT_TRUE(GroupesGEP::CreerGroupeGEP(UniteTable::NumeroParDefautDe("ETABLISSEMENT"), "2B"));
  ASSERT_TRUE(GroupesGEP::ModifierEffectifGroupeGEPCourant(30));
  ASSERT_TRUE(GroupesGEP::CreerGroupeGEP(UniteTable::NumeroParDefautDe("ETABLISSEMENT"), "3C"));
  // A contract the target numbers otherwise: its copy, not the target's
  // contract of the same number.
  const std::uint32_t contrat = NouveauContrat("A");
  ASSERT_EQ(contrat, autre);
  ASSERT_TRUE(GroupesGEP::ModifierContratGroupeGEPCourant(contrat));
  NetBase::BaseCourante = 0;
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  // One group of the target and two of the source give two: 2b stands for both groups of that
  // name, and 3C is copied.
  EXPECT_EQ(GroupesGEP::NombreDeGroupesGEP(), 2u);
  ASSERT_TRUE(GroupesGEP::AllerAuGroupeGEP(principal, "2B"));
  EXPECT_EQ(GroupesGEP::Unite().Tampon()->Effectif, 12);
  ASSERT_TRUE(GroupesGEP::AllerAuGroupeGEP(principal, "3C"));
  EXPECT_EQ(GroupesGEP::CodeContratGroupeGEPCourant(), "A");
  EXPECT_NE(GroupesGEP::Unite().Tampon()->Contrat, autre);
  WinTranslation::Liberer();
}

}  // namespace
}  // namespace zem::tests

namespace zem::tests {
namespace {

// ---- Old-format files (before version 10: no Idents, references by places)

TEST_F(TablesGEP, RecordsOfOldFormatFilesAreReadAtTheirOffsets) {
  // The order of the reads below matters. Each table has to be read, or its correspondences noted,
  // before a table that refers to it is translated: divisions come before their pairs with
  // formations, and places before the students born there.
  const TypeVersion v9 = Version::Creer("ZEM", 9, 0, 0, 0);
  const auto lire = [&](const char* fichier, const std::vector<OctetsArticle>& articles,
                        void (*lecteur)(TFluxFichier&, std::uint32_t, bool)) {
    LireAncienFormat(Fichier(fichier), v9, articles, lecteur);
  };
  // Places: the country's place kept until every table is read.
  OctetsArticle lieu(40);
  // The country's place, 3, lies at 4 and the label at 8. The read stores 3 as it is, though no
  // country exists yet; it becomes a number once a correspondence for 3 is noted and
  // TraduirePaysLieux has run.
  lieu.Entier(4, 3).Texte(8, "Cracovie");
  lire("Lieux.old", {lieu}, &WinLieu::LireLieuxAncienFormat);
  ASSERT_TRUE(WinLieu::AllerAuLieuDeLibelle("Cracovie"));
  EXPECT_EQ(WinLieu::PaysLieuCourant(), 3u);
  ASSERT_TRUE(WinPays::CreerPays("Pologne", "", "PL"));
  WinTranslation::MemoriserCorrespondance(WinPays::Unite().Handle(), 3,
                                          WinPays::Unite().NumeroCourant());
  WinLieu::TraduirePaysLieux();
  ASSERT_TRUE(WinLieu::AllerAuLieuDeLibelle("Cracovie"));
  EXPECT_EQ(WinLieu::PaysLieuCourant(), WinPays::Unite().NumeroCourant());
  // GEP divisions: the main establishment, the default contract; places
  // recorded for the tables read later.
  OctetsArticle division(40);
  // This layout has no Ident in front, so each field lies 4 bytes earlier than in the version 10
  // layout: the name at 0 instead of 4, the headcount at 20 instead of 24.
  division.Texte(0, "3EME B").Entier(20, 27).Octet(24, 0).Entier(28, 0).Octet(32, 1).Texte(33, "X");
  lire("Divisions.old", {division}, &Divisions::LireDivisionsGEPAncienFormat);
  ASSERT_TRUE(Divisions::AllerALaDivisionGEPDeNom(false, "3EME B"));
  const TDivisionGEP d = *Divisions::Unite().Tampon();
  EXPECT_EQ(d.ANFF.str(), "X");
  EXPECT_EQ(d.Effectif, 27);
  EXPECT_TRUE(d.Traite);
  EXPECT_EQ(d.Etablissement, UniteTable::NumeroParDefautDe("ETABLISSEMENT"));
  EXPECT_EQ(d.Contrat, WinContrat::NumeroContratParDefaut());
  // Division formations: a pair whose formation has no copy is passed over.
  const std::uint32_t mefGEP = InsererArticleDe("MEFGEP", 2);
  WinTranslation::MemoriserCorrespondance(UniteTable::Trouver("MEFGEP")->Handle(), 5, mefGEP);
  OctetsArticle paire(8), sansCopie(8);
  // A pair holds the division's place, then the formation's. 1 is the division read just before,
  // and 5 was noted above for mefGEP. Nothing was noted for 6, so the second pair makes no
  // relation and the read still completes.
  paire.Entier(0, 1).Entier(4, 5);
  sansCopie.Entier(0, 1).Entier(4, 6);
  lire("Paires.old", {paire, sansCopie}, &DivisionsMEF::LireRelationsDivisionMEFGEPAncienFormat);
  EXPECT_EQ(DivisionsMEF::NombreDeRelationsDivisionMEFGEP(), 1u);
  EXPECT_TRUE(DivisionsMEF::AllerALaRelationDivisionMEFGEP(
      Divisions::NumeroDivisionGEPDeNom("3EME B", false), mefGEP));
  // GEP groups: a second group of a name already there stands for it.
  OctetsArticle groupe(36), double_(36);
  groupe.Entier(0, 2).Texte(4, "LATIN").Entier(24, 12).Octet(28, 1).Texte(29, "AB");
  // The repeat leaves its other fields at zero. Finding 2 and 12 afterwards shows that its values
  // did not replace those of the group already there.
  double_.Texte(4, "latin");
  lire("Groupes.old", {groupe, double_}, &GroupesGEP::LireGroupesGEPAncienFormat);
  EXPECT_EQ(GroupesGEP::NombreDeGroupesGEP(), 1u);
  ASSERT_TRUE(
      GroupesGEP::AllerAuGroupeGEP(UniteTable::NumeroParDefautDe("ETABLISSEMENT"), "LATIN"));
  EXPECT_EQ(GroupesGEP::Unite().Tampon()->NbSousGroupe, 2);
  EXPECT_EQ(GroupesGEP::Unite().Tampon()->Effectif, 12);
  // Students: the formation translated, the place and country kept until
  // every table is read, the extraction flag read, the regimes the default
  // ones, a GEP division name kept only when it names a division.
  ASSERT_TRUE(WinMEF::CreerMEF("3E", "", "3EME", "TROISIEME", false));
  // The first student names this formation by its place, 4, and gets its number. The second names
  // 9, for which nothing is noted, and is left with 0.
  WinTranslation::MemoriserCorrespondance(WinMEF::Unite().Handle(), 4,
                                          WinMEF::Unite().NumeroCourant());
  OctetsArticle eleve(192), autre(192);
  // The birth date is a real at offset 72. The second student's is left at zero, which is why that
  // student is searched for with the date 0.
  eleve.Texte(0, "Curie").Texte(26, "Ève").Texte(52, "N1").Reel(72, 40000);
  eleve.Entier(80, 1).Entier(84, 3).Octet(88, 1).Entier(96, 4).Octet(100, 1);
  eleve.Texte(104, "3EME B").Texte(128, "eve@lycee.fr").Octet(189, 1);
  autre.Texte(0, "Curie").Texte(26, "Irène").Texte(104, "3EME Z").Entier(96, 9);
  lire("Eleves.old", {eleve, autre}, &WinEleve::LireElevesAncienFormat);
  ASSERT_TRUE(WinEleve::AllerAuEleveDeNomPrenomDate("Curie", "Ève", 40000));
  TEleve e = *WinEleve::Unite().Tampon();
  EXPECT_EQ(e.NumeroNational.str(), "N1");
  // These two fields still hold places of the old file, 1 and 3, while the formation below is
  // already a record number. Code that runs before TraduireLieuPaysEleves must not take them for
  // numbers.
  EXPECT_EQ(e.Lieu, 1u);
  EXPECT_EQ(e.Pays, 3u);
  EXPECT_EQ(e.Sexe, 1);
  EXPECT_EQ(e.MEF, WinMEF::Unite().NumeroCourant());
  EXPECT_TRUE(e.Redoublant);
  EXPECT_EQ(e.NomDivisionGEP.str(), "3EME B");
  EXPECT_EQ(e.Email.str(), "eve@lycee.fr");
  EXPECT_TRUE(e.EstExtrait);
  EXPECT_EQ(e.Regime, UniteTable::NumeroParDefautDe("REGIME"));
  ASSERT_TRUE(WinEleve::AllerAuEleveDeNomPrenomDate("Curie", "Irène", 0));
  EXPECT_EQ(WinEleve::Unite().Tampon()->MEF, 0u);
  EXPECT_EQ(WinEleve::Unite().Tampon()->NomDivisionGEP.str(), "");
  // The place 1 of the old file is Cracovie, the country 3 Pologne.
  WinEleve::TraduireLieuPaysEleves();
  // The copy in e was made before the translation and still holds the old places, so the student
  // is looked up again to read the translated values.
  ASSERT_TRUE(WinEleve::AllerAuEleveDeNomPrenomDate("Curie", "Ève", 40000));
  EXPECT_EQ(WinEleve::LieuEleveCourant(), "Cracovie");
  ASSERT_TRUE(WinPays::AllerAuPaysDeNom("Pologne"));
  EXPECT_EQ(WinEleve::Unite().Tampon()->Pays, WinPays::Unite().NumeroCourant());
  WinTranslation::Liberer();
}

}  // namespace
}  // namespace zem::tests
