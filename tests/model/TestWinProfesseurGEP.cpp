// The GEP teachers: their layouts from bytes built at their offsets (the
// current one, the three older ones of the base file and the three of the
// old format), their keys, setters and checks, the civility their code names,
// their deletion, their merge and a whole base holding them.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "EcoleDeTest.h"
#include "OutilsTables.h"
#include "ParametresDeTest.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "model/UniteTable.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/relations/WinEtablissement.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinDivisionGEP.h"
#include "store/NetBase.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace PG = WinProfesseurGEP;

// Each test starts on a new base in which it builds what it needs. The version, the translation
// table and the current base belong to the program and not to the fixture, so TearDown puts them
// back itself, otherwise one test's reading would weigh on the next.
class ProfesseursGEP : public ::testing::Test {
 protected:
  void SetUp() override { bases_.Nouvelle(); }
  void TearDown() override {
    Version::VersionBase = TypeVersion{};
    WinTranslation::Liberer();
    NetBase::BaseCourante = 0;
    // A test that leaves anything in the command list fails here, even when all its own checks
    // passed.
    EXPECT_TRUE(WinTraitement::Commandes().empty());
  }
  // A second establishment in the current base; its number.
  std::uint32_t DeuxiemeEtablissement() {
    // These are EXPECTs, so a failure is reported but does not stop the helper: the number
    // returned is then that of whichever establishment is current.
    EXPECT_TRUE(WinEtablissement::AllerALEtablissementPrincipal());
    EXPECT_TRUE(WinEtablissement::ModifierNumeroRNEEtablissementCourant("0690001A"));
    EXPECT_TRUE(WinEtablissement::CreerEtablissement(WinEtablissement::RangSupplementaire));
    return WinEtablissement::Unite().NumeroCourant();
  }
  // A GEP teacher inserted as the readings do; its number, 0 when refused.
  std::uint32_t Professeur(std::uint32_t etablissement, std::string_view numero,
                           std::string_view nom, std::string_view prenom = "Jean",
                           std::int32_t sexe = 1) {
    // The record is filled in the unit's own buffer and inserted from there. On success it becomes
    // the current one, which is why tests call the setters of the current teacher straight after
    // this helper.
    TProfesseurGEP* p = PG::Unite().Tampon();
    // The buffer still holds the last record used, so it has to be initialised before the fields
    // are set, or the fields not given here would keep that record's values.
    PG::InitialiserProfesseurGEP(*p);
    p->Etablissement = etablissement;
    p->NumeroIndividu = numero;
    p->Nom = nom;
    p->Prenom = prenom;
    p->Sexe = sexe;
    return PG::InsererProfesseurGEPCourant() ? PG::Unite().NumeroCourant() : 0;
  }
  // The discipline created becomes the current one of its table, and its number is read from
  // there.
  std::uint32_t Discipline(std::string_view nom) {
    EXPECT_TRUE(WinDisciplineGEP::CreerDisciplineGEP(nom));
    return WinDisciplineGEP::Unite().NumeroCourant();
  }
  // A record read from the bytes of a file of that version; false when refused.
  bool Lire(const OctetsArticle& f, TProfesseurGEP& p, const TypeVersion& version) {
    // The record is emptied first, so that a field the layout lacks shows what the reading gives
    // it and not what an earlier case left.
    p = TProfesseurGEP{};
    return PG::Unite().Lire(PG::Unite().DispositionDe(version), f.data(), &p, 0, 0);
  }
  std::vector<std::uint8_t> Ecrire(TProfesseurGEP& p) {
    // The buffer starts at zero and has the full size of the current layout, so a byte that Ecrire
    // leaves alone compares as zero.
    std::vector<std::uint8_t> ecrit(PG::TailleFichier, 0);
    EXPECT_TRUE(PG::Unite().Ecrire(&p, ecrit.data(), 0, 1));
    return ecrit;
  }
  std::string Fichier(const std::string& nom) const { return dossier_.fichier(nom); }

  // Declared before the bases, hence destroyed after them: the folder outlives the bases that
  // wrote their files in it.
  DossierTemporaire dossier_;
  BasesDeTest bases_{false};
};

// ---- Layouts

TEST_F(ProfesseursGEP, EveryLayoutOfTheBaseFileIsReadAtItsOffsetsAndWrittenInTheCurrentOne) {
  struct Cas {
    TypeVersion version;
    std::uint32_t taille;
    bool etablissementLu;  // the file gives it; otherwise the main one
    bool typeEtFonction;   // the file gives the resource type and the function
  };
  const Cas cas[] = {{V(10, 9, 0, 0), 84, false, false},
                     {V(11, 0, 0, 0), 88, true, false},
                     {V(11, 0, 1, 9), 88, true, false},
                     {V(11, 0, 2, 0), 92, true, false},
                     {V(11, 0, 4, 9), 92, true, false},
                     {V(11, 0, 5, 0), 140, true, true},
                     {V(12, 0, 9, 2), 140, true, true}};
  const std::uint32_t principal = WinEtablissement::NumeroEtablissementPrincipal();
  const std::uint32_t second = DeuxiemeEtablissement();
  const std::uint32_t discipline = Discipline("L0201");
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.taille) + " " + std::to_string(c.version.SousRelease));
    ASSERT_EQ(PG::Unite().DispositionDe(c.version).Taille, c.taille);
    OctetsArticle f(c.taille);
    // The file holds the identifiers that IdentDans gives, not the record numbers. The reading
    // turns them back into numbers, which is what the checks below compare with.
    f.Entier(0, 12).Texte(4, "0123456789").Entier(16, IdentDans("DISCIPLINEGEP", discipline));
    // The name fills its place: 30 characters from offset 20 and a terminator end at 51, where the
    // first name begins. A reading that is one byte off would cut the name or run into the next
    // field.
    f.Texte(20, "DUPONT-DE-LA-GRANDE-MAISONNETT").Texte(51, "Jean-Christophe").Texte(68, "JCD");
    f.Entier(76, 3).Octet(80, 1);
    // The 84-byte layout ends before the establishment, so writing it there would go past the end
    // of the record.
    if (c.taille >= 88) f.Entier(84, IdentDans("ETABLISSEMENT", second));
    // The byte after the establishment: the resource type from 11.0.5.0 only.
    if (c.taille >= 92) f.Octet(88, 1);
    // The function starts right after the single byte of the resource type, without alignment, and
    // has at most the 51 bytes from 89 to 140.
    if (c.taille == 140) f.Texte(89, "Professeur principal de la classe de seconde B");
    TProfesseurGEP p;
    ASSERT_TRUE(Lire(f, p, c.version));
    EXPECT_EQ(p.Ident, 12u);
    EXPECT_EQ(p.NumeroIndividu.str(), "0123456789");
    EXPECT_EQ(p.DisciplineGEP, discipline);
    EXPECT_EQ(p.Nom.str(), "DUPONT-DE-LA-GRANDE-MAISONNETT");
    EXPECT_EQ(p.Prenom.str(), "Jean-Christophe");
    EXPECT_EQ(p.Abreviation.str(), "JCD");
    EXPECT_EQ(p.Sexe, 3);
    EXPECT_TRUE(p.Traite);
    // With 84 bytes the teacher goes to the main establishment. The longer layouts name the second
    // one, so a reading that ignored the field would be seen.
    EXPECT_EQ(p.Etablissement, c.etablissementLu ? second : principal);
    // Byte 88 was set to 1 in the 92-byte files too. The 0 expected for them shows that the byte
    // is there but is not taken as the type.
    EXPECT_EQ(p.TypeRessourceProf, c.typeEtFonction ? 1 : 0);
    EXPECT_EQ(p.Fonction.str(),
              c.typeEtFonction ? "Professeur principal de la classe de seconde B" : "");
    // Written in the current layout: the same bytes, with what the older
    // layout lacked.
    OctetsArticle attendu(PG::TailleFichier);
    // The first 84 bytes have the same places in all these layouts. They are copied as they were,
    // the discipline's identifier included, since reading it and writing it again must give the
    // same one.
    for (std::size_t i = 0; i < 84; ++i) attendu.Octet(i, f.Octets()[i]);
    // Taken from the record and not from the file: for an 84-byte file this is the main
    // establishment, which the file did not name.
    attendu.Entier(84, IdentDans("ETABLISSEMENT", p.Etablissement));
    // For the older layouts the bytes from 88 on stay at zero, so the 1 placed in byte 88 of a
    // 92-byte file must not come out again.
    if (c.typeEtFonction) attendu.Octet(88, 1).Texte(89, p.Fonction.str());
    EXPECT_EQ(Ecrire(p), attendu.Octets());
  }
}

TEST_F(ProfesseursGEP, ARecordOfAnUnknownDisciplineOrEstablishmentIsLeftOut) {
  const std::uint32_t discipline = Discipline("L0201");
  struct Cas {
    TypeVersion version;
    // The discipline and the establishment are here the identifiers written in the file, not
    // record numbers.
    std::uint32_t taille, discipline, etablissement;
    bool lu;
  };
  const std::uint32_t d = IdentDans("DISCIPLINEGEP", discipline);
  const std::uint32_t e = IdentDans("ETABLISSEMENT", WinEtablissement::NumeroEtablissementPrincipal());
  // The two references do not follow the same rule. A discipline of 0 means none and the record is
  // read, while an establishment of 0 is refused wherever the layout has the field. Adding 7 to a
  // valid identifier gives one that no record bears.
  const Cas cas[] = {
      {V(12, 0, 9, 2), 140, 0, e, true},       {V(12, 0, 9, 2), 140, d, e, true},
      {V(12, 0, 9, 2), 140, d + 7, e, false},  {V(12, 0, 9, 2), 140, d, 0, false},
      {V(12, 0, 9, 2), 140, d, e + 7, false},  {V(11, 0, 0, 0), 88, d, 0, false},
      {V(11, 0, 3, 0), 92, d, e + 7, false},   {V(10, 0, 0, 0), 84, d + 7, 0, false},
      {V(10, 0, 0, 0), 84, 0, 0, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.taille) + " " + std::to_string(c.discipline) + " " +
                 std::to_string(c.etablissement));
    OctetsArticle f(c.taille);
    f.Entier(0, 1).Texte(4, "1").Entier(16, c.discipline);
    // An 84-byte record has no room for the establishment, so the 0 of its cases is never written.
    // That is why {84, 0, 0} is read although {88, d, 0} is refused.
    if (c.taille >= 88) f.Entier(84, c.etablissement);
    TProfesseurGEP p;
    EXPECT_EQ(Lire(f, p, c.version), c.lu);
  }
}

TEST_F(ProfesseursGEP, OldFormatTeachersAreReadByTheirVersionInTheMainEstablishment) {
  struct Cas {
    TypeVersion version;
    // Offset 0 is the individual number's in all these layouts, so 0 can mark an absent field
    // without ambiguity.
    std::uint32_t taille, prenom, abreviation, sexe;  // offsets; 0 absent
    const char* nom;                                  // as long as the layout keeps
    const char* prenomLu;
  };
  // The length of the texts follows from the offsets: with the first name at 37, the name has 37 -
  // 16 = 21 bytes, thus 20 characters and a terminator; with it at 47, it has 30. The last layout
  // puts the abbreviation at 64, which moves the sex from 64 to 72.
  const Cas cas[] = {
      {V(7, 0, 0, 0), 56, 37, 0, 48, "MARTIN-DES-CHAMPS-AB", "Marie-Anne"},
      {V(8, 0, 3, 9), 56, 37, 0, 48, "MARTIN-DES-CHAMPS-AB", "Marie-Anne"},
      {V(8, 0, 4, 0), 72, 47, 0, 64, "MARTIN-DES-CHAMPS-ABCDEFGHIJKL", "Marie-Anne-Sophi"},
      {V(8, 5, 0, 0), 72, 47, 0, 64, "MARTIN-DES-CHAMPS-ABCDEFGHIJKL", "Marie-Anne-Sophi"},
      {V(8, 5, 1, 0), 80, 47, 64, 72, "MARTIN-DES-CHAMPS-ABCDEFGHIJKL", "Marie-Anne-Sophi"},
      {V(9, 9, 0, 0), 80, 47, 64, 72, "MARTIN-DES-CHAMPS-ABCDEFGHIJKL", "Marie-Anne-Sophi"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.taille) + " " + std::to_string(c.version.Version));
    // The cases use the same individual numbers, so each needs its own base: in a shared one, the
    // teachers of the second case would be refused as duplicates.
    bases_.Nouvelle();
    const std::uint32_t discipline = Discipline("L0201");
    WinTranslation::CreerSiAbsent();
    // An old file names a discipline by its place in its own list. This records that place 2 is
    // the discipline just created, as the reading of the disciplines would have done before that
    // of the teachers.
    WinTranslation::MemoriserCorrespondance(WinDisciplineGEP::Unite().Handle(), 2, discipline);
    // A discipline given by its place, one whose place the old file lacks,
    // and a second record of the same individual number.
    OctetsArticle a(c.taille), b(c.taille), doublon(c.taille);
    a.Texte(0, "0123456789").Entier(12, 2).Texte(16, c.nom).Texte(c.prenom, c.prenomLu);
    // In the three layouts the "Traite" byte comes right after the four bytes of the sex: 48 + 4 =
    // 52 in the shortest one.
    a.Entier(c.sexe, 2).Octet(c.sexe + 4, 1);
    if (c.abreviation) a.Texte(c.abreviation, "MAM");
    // Place 9 has no correspondence. Unlike a record of the current format with an unknown
    // discipline, this one is kept, with its discipline at 0.
    b.Texte(0, "42").Entier(12, 9).Texte(16, "DURAND").Entier(c.sexe, 1);
    // The number 42 is already taken by the time this record is read, so it is left out: two
    // teachers remain out of three, and the first one keeps the number.
    doublon.Texte(0, "42").Texte(16, "AUTRE");
    LireAncienFormat(Fichier("Ancien.ZEM"), c.version, {a, b, doublon},
                     [](TFluxFichier& flux, std::uint32_t n, bool garder) {
                       PG::LireProfesseursGEPAncienFormat(flux, n, garder);
                     });
    ASSERT_EQ(PG::NombreDeProfesseursGEP(), 2u);
    const std::uint32_t principal = WinEtablissement::NumeroEtablissementPrincipal();
    ASSERT_TRUE(PG::AllerAuProfesseurGEPDeNumeroIndividu(principal, "0123456789"));
    const TProfesseurGEP p = *PG::Unite().Tampon();
    // The reading also remembers where each teacher went: place 1 of the old file must lead to the
    // number of the record found here.
    EXPECT_EQ(UniteTable::CopieDans("PROFESSEURGEP", 1, 0), PG::Unite().NumeroCourant());
    EXPECT_EQ(p.DisciplineGEP, discipline);
    EXPECT_EQ(p.Nom.str(), c.nom);
    EXPECT_EQ(p.Prenom.str(), c.prenomLu);
    EXPECT_EQ(p.Abreviation.str(), c.abreviation ? "MAM" : "");
    EXPECT_EQ(p.Sexe, 2);
    EXPECT_TRUE(p.Traite);
    EXPECT_EQ(p.Etablissement, principal);
    EXPECT_EQ(p.TypeRessourceProf, 0);
    ASSERT_TRUE(PG::AllerAuProfesseurGEPDeNumeroIndividu(principal, "42"));
    EXPECT_EQ(PG::NomProfesseurGEPCourant(), "DURAND");
    EXPECT_EQ(PG::DisciplineGEPProfesseurGEPCourant(), 0u);
    // The correspondences hold numbers of this base, so they must not be there for the next case,
    // which fills a new one.
    WinTranslation::Liberer();
  }
}

// ---- Keys, setters, checks and dump

TEST_F(ProfesseursGEP, AnIndividualNumberIsUniqueInItsEstablishmentAndHomonymsAreCounted) {
  const std::uint32_t principal = WinEtablissement::NumeroEtablissementPrincipal();
  const std::uint32_t second = DeuxiemeEtablissement();
  // Three full homonyms, and the number 100 used twice. The third is accepted because its
  // establishment differs: the key is the pair of establishment and individual number.
  const std::uint32_t a = Professeur(principal, "100", "MARTIN", "Paul");
  const std::uint32_t b = Professeur(principal, "200", "MARTIN", "Paul");
  const std::uint32_t c = Professeur(second, "100", "MARTIN", "Paul");
  // The helper gives 0 for a refused teacher, so one refusal among the three makes the product 0.
  ASSERT_NE(a * b * c, 0u);
  EXPECT_EQ(Professeur(principal, "100", "DURAND"), 0u);
  // A number cut to 10 characters is the number cut.
  EXPECT_NE(Professeur(principal, "12345678901", "LONG"), 0u);
  EXPECT_EQ(Professeur(principal, "1234567890", "AUTRE"), 0u);
  EXPECT_EQ(PG::NombreDeProfesseursGEP(), 4u);
  struct Cas {
    std::uint32_t etablissement;
    const char* nom;
    const char* prenom;
    std::uint32_t nombre;
  };
  // The last three cases are near misses, "Pau" and "MARTI" being too short and "Paule" too long.
  // A search that stops at the nearest key of the index, or compares beginnings only, would find a
  // teacher for some of them.
  const Cas cas[] = {{principal, "MARTIN", "Paul", 2}, {second, "MARTIN", "Paul", 1},
                     {principal, "MARTIN", "Pau", 0},  {principal, "MARTI", "Paul", 0},
                     {principal, "MARTIN", "Paule", 0}};
  for (const Cas& k : cas) {
    SCOPED_TRACE(std::string(k.nom) + " " + k.prenom);
    EXPECT_EQ(PG::NombreDeProfesseursGEPDeNom(k.etablissement, k.nom, k.prenom), k.nombre);
    EXPECT_EQ(PG::AllerAuProfesseurGEPDeNom(k.etablissement, k.nom, k.prenom), k.nombre != 0);
  }
  ASSERT_TRUE(PG::AllerAuProfesseurGEPDeNumeroIndividu(second, "100"));
  EXPECT_EQ(PG::Unite().NumeroCourant(), c);
  // The number cut to 10 characters finds the record of the cut number.
  ASSERT_TRUE(PG::AllerAuProfesseurGEPDeNumeroIndividu(principal, "12345678901"));
  EXPECT_EQ(PG::NumeroIndividuProfesseurGEPCourant(), "1234567890");
  // Emptying an establishment before it is imported again: its teachers go,
  // those of the other one stay.
  EXPECT_FALSE(PG::ParcourirProfesseursGEPDEtablissement(
      principal, [] { return PG::SupprimerProfesseurGEPCourantAction(false); }));
  EXPECT_EQ(PG::NombreDeProfesseursGEP(), 1u);
  EXPECT_TRUE(PG::ExisteProfesseurGEP(c));
}

TEST_F(ProfesseursGEP, TheSettersTakeOnlyWhatNamesARecordAndNameTheirCommands) {
  const std::uint32_t discipline = Discipline("L0201");
  const std::uint32_t principal = WinEtablissement::NumeroEtablissementPrincipal();
  const std::uint32_t second = DeuxiemeEtablissement();
  const std::uint32_t p = Professeur(principal, "100", "MARTIN");
  ASSERT_TRUE(PG::AllerAuProfesseurGEP(p));
  // No discipline has this number, so the setter refuses it. Two lines below, 0 is accepted, since
  // a teacher may have no discipline.
  EXPECT_FALSE(PG::ModifierDisciplineGEPProfesseurGEPCourant(discipline + 5));
  EXPECT_TRUE(PG::ModifierDisciplineGEPProfesseurGEPCourant(discipline));
  EXPECT_TRUE(PG::ModifierDisciplineGEPProfesseurGEPCourant(0));
  // An establishment is required: 0 is refused here just like a number that no record has.
  EXPECT_FALSE(PG::ModifierEtablissementProfesseurGEPCourant(0));
  EXPECT_FALSE(PG::ModifierEtablissementProfesseurGEPCourant(second + 5));
  EXPECT_TRUE(PG::ModifierEtablissementProfesseurGEPCourant(second));
  EXPECT_EQ(PG::EtablissementProfesseurGEP(p), second);
  // This setter and the reading after it take the teacher's number instead of working on the
  // current record.
  EXPECT_TRUE(PG::ModifierTraiteProfesseurGEP(p, true));
  EXPECT_TRUE(PG::TraiteProfesseurGEP(p));
  const std::pair<std::uint32_t, const char*> commandes[] = {
      {0x80410000, "CM_CREER_PROFESSEURSGEP_PAR_DEFAUT"},
      {0x80410202, "CM_MODIFIER_DISCIPLINEGEP_PROFESSEURGEP"},
      {0x8041020C, "CM_MODIFIER_TRAITE_PROFESSEURGEP"},
      {0x8041020E, "CM_MODIFIER_ETABLISSEMENT_PROFESSEURGEP"},
      {0x80410300, "CM_SUPPRIMER_PROFESSEURGEP"}};
  for (const auto& [code, nom] : commandes) EXPECT_EQ(WinTraitement::NomCommande(code), nom);
  // No default record.
  EXPECT_EQ(PG::NumeroProfesseurGEPParDefaut(), 0u);
  EXPECT_FALSE(PG::AllerAuProfesseurGEPParDefaut());
}

TEST_F(ProfesseursGEP, TheChecksEmptyAWrongDisciplineAndGiveTheMainEstablishment) {
  const std::uint32_t discipline = Discipline("L0201");
  const std::uint32_t principal = WinEtablissement::NumeroEtablissementPrincipal();
  const std::uint32_t second = DeuxiemeEtablissement();
  const std::uint32_t p = Professeur(second, "100", "MARTIN");
  ASSERT_TRUE(PG::ModifierDisciplineGEPProfesseurGEPCourant(discipline));
  EXPECT_TRUE(PG::VerifierTableProfesseurGEP(false, true));
  // Both references broken in the store, as a damaged base's may be.
  PG::Unite().Tampon()->DisciplineGEP = discipline + 9;
  PG::Unite().Tampon()->Etablissement = second + 9;
  ASSERT_TRUE(Xi::Modifier(PG::Unite().Handle()));
  ReponsesScriptees reponses;
  // Each message of the checks gets this answer, so the test runs without anyone to reply, and the
  // messages are kept to be compared below.
  reponses.ReponseParDefaut(mrOk);
  // A check stops at the first fault it meets. With false it only reports the discipline. With
  // true, the next call reports it again and empties it, the one after reports the establishment
  // and gives the main one, and the last finds nothing. That makes three messages for four calls.
  EXPECT_FALSE(PG::VerifierTableProfesseurGEP(false, true));
  EXPECT_FALSE(PG::VerifierTableProfesseurGEP(true, true));
  EXPECT_FALSE(PG::VerifierTableProfesseurGEP(true, true));
  EXPECT_TRUE(PG::VerifierTableProfesseurGEP(true, true));
  const std::string dump = "ProfesseurGEP : N°" + std::to_string(p) + ";";
  std::vector<std::string> textes;
  for (const MessageRecu& m : reponses.Messages()) textes.push_back(m.Texte);
  // The whole list is compared, so a message too many, or the establishment reported before the
  // discipline, fails as well.
  EXPECT_EQ(textes, (std::vector<std::string>{
                        "NumeroDiscipline incorrect pour le professeurGEP " + dump,
                        "NumeroDiscipline incorrect pour le professeurGEP " + dump,
                        "NumeroEtablissement incorrect pour le professeur GEP " + dump}));
  EXPECT_EQ(PG::DisciplineGEPProfesseurGEP(p), 0u);
  EXPECT_EQ(PG::EtablissementProfesseurGEP(p), principal);
}

TEST_F(ProfesseursGEP, ADumpShowsEveryFieldInItsOwnWay) {
  const std::uint32_t discipline = Discipline("L0201");
  ASSERT_TRUE(WinDisciplineGEP::ModifierLibelleDisciplineGEPCourante("LETTRES"));
  TProfesseurGEP* t = PG::Unite().Tampon();
  PG::InitialiserProfesseurGEP(*t);
  t->NumeroIndividu = "100";
  t->DisciplineGEP = discipline;
  t->Nom = "MARTIN";
  t->Prenom = "Paul";
  t->Abreviation = "PM";
  // A value with no meaning of its own for the civilities tested below: the dump must show the
  // number as it is and not a label.
  t->Sexe = 7;
  t->TypeRessourceProf = 1;
  t->Fonction = "Documentaliste";
  ASSERT_TRUE(PG::InsererProfesseurGEPCourant());
  const std::uint32_t p = PG::Unite().NumeroCourant();
  const std::string etablissement =
      UniteTable::LibelleDans("ETABLISSEMENT", WinEtablissement::NumeroEtablissementPrincipal());
  // The establishment is not in the text expected here and is checked apart, further down. The
  // last argument adds the second line, which describes the discipline the teacher refers to.
  // "Traite" was not set above, so "Faux" comes from the initialisation.
  EXPECT_EQ(PG::DecrireProfesseurGEP(p, {3, 4, 5, 6, 7, 8, 9, 11, 12}, "", 0, false, true),
            "ProfesseurGEP : NumeroIndividu = '100'; DisciplineGEP = " +
                std::to_string(discipline) +
                "; Nom = 'MARTIN'; Prenom = 'Paul'; Abreviation = 'PM'; Sexe = 7; Traite = Faux; "
                "TypeRessourceProf = local; Fonction = Documentaliste;\r\n"
                "DisciplineGEP : Nom = 'L0201'; Libelle = 'LETTRES';");
  EXPECT_EQ(PG::TexteSexeProfesseurGEPCourant(), "7");
  EXPECT_EQ(PG::TexteTypeRessourceProfProfesseurGEPCourant(), "local");
  EXPECT_EQ(PG::NomEtablissementProfesseurGEPCourant(), etablissement);
  // No teacher has the number p + 1. The text of a field is then empty, while the dump says that
  // the record is unknown, indented by the two spaces asked for.
  EXPECT_EQ(PG::TexteTypeRessourceProfProfesseurGEP(p + 1), "");
  EXPECT_EQ(PG::DecrireProfesseurGEP(p + 1, {0}, "", 2, false, false),
            "  ProfesseurGEP N°" + std::to_string(p + 1) + " inconnu");
}

// ---- The civility a GEP code names

TEST_F(ProfesseursGEP, ACodeGivesTheCivilityOfExactlyItsLabelElseTheDefaultOne) {
  struct Cas {
    std::int32_t sexe;
    const char* absent;  // a default civility deleted first, or none
    const char* attendu; // the label of the civility given ("" the default one)
  };
  // The base's default civilities: "", "M.", "Mlle", "Mme", "M.Mme"; the
  // label after a missing one in the index would be another civility.
  const Cas cas[] = {{0, nullptr, ""},    {1, nullptr, "M."},    {2, nullptr, "Mme"},
                     {3, nullptr, "Mlle"}, {-4, nullptr, "Mlle"}, {0, "M.", ""},
                     {1, "M.", ""},       {2, "Mme", ""},        {3, "Mlle", ""},
                     {99, "Mlle", ""},    {2, "M.", "Mme"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.sexe) + " " + (c.absent ? c.absent : "-"));
    // A new base brings back the default civilities, so the one deleted by a case is not missing
    // from the next.
    bases_.Nouvelle();
    if (c.absent) {
      ASSERT_TRUE(WinCivilite::AllerALaCiviliteDeLibelle(c.absent));
      ASSERT_TRUE(WinCivilite::SupprimerCiviliteCourante(true));
    }
    ASSERT_NE(Professeur(WinEtablissement::NumeroEtablissementPrincipal(), "1", "X", "Y", c.sexe),
              0u);
    const std::uint32_t civilite = PG::CiviliteProfesseurGEPCourant();
    ASSERT_NE(civilite, 0u);
    EXPECT_EQ(WinCivilite::LibelleCivilite(civilite), c.attendu);
    if (c.attendu[0] == 0) {
      // The label alone would not prove which record was given, so the number is compared with
      // that of the default civility too.
      EXPECT_EQ(civilite, WinCivilite::NumeroCiviliteParDefaut());
    }
  }
}

// ---- Deletion and merge

TEST_F(ProfesseursGEP, ADeletedTeacherLeavesTheDivisionsItHeadedWithoutHeadTeacher) {
  const std::uint32_t principal = WinEtablissement::NumeroEtablissementPrincipal();
  const std::uint32_t p = Professeur(principal, "100", "MARTIN");
  const std::uint32_t autre = Professeur(principal, "200", "DURAND");
  const std::uint32_t a = DivisionGEPDeTest("2NDE A"), b = DivisionGEPDeTest("2NDE B");
  ASSERT_TRUE(WinDivisionGEP::AllerALaDivisionGEP(a));
  ASSERT_TRUE(WinDivisionGEP::ModifierProfPrincipalDivisionGEPCourante(p));
  ASSERT_TRUE(WinDivisionGEP::AllerALaDivisionGEP(b));
  ASSERT_TRUE(WinDivisionGEP::ModifierProfPrincipalDivisionGEPCourante(autre));
  // Deleted by its number while the other teacher, inserted last, is the current one: the deletion
  // must act on p and not on the current record.
  ASSERT_TRUE(PG::SupprimerProfesseurGEP(p));
  EXPECT_FALSE(PG::ExisteProfesseurGEP(p));
  EXPECT_EQ(WinDivisionGEP::Unite().Valeur(a, &TDivisionGEP::ProfPrincipal), 0u);
  // The second division is the control. Clearing the head teacher of every division would pass the
  // check above but fail this one.
  EXPECT_EQ(WinDivisionGEP::Unite().Valeur(b, &TDivisionGEP::ProfPrincipal), autre);
}

TEST_F(ProfesseursGEP, AMergeTakesTheTargetsTeacherOfTheNumberAndDropsWhatItCannotTranslate) {
  for (const std::uint8_t genre : {std::uint8_t{1}, std::uint8_t{3}}) {
    SCOPED_TRACE(genre);
    // The source is built first, in base 1. Nouvelle makes its base the current one, so the
    // creations below go there until base 0 is made.
    bases_.Nouvelle(1);
    const std::uint32_t principal = WinEtablissement::NumeroEtablissementPrincipal();
    const std::uint32_t perdue = Discipline("M1000");
    ASSERT_NE(Professeur(principal, "100", "MARTIN"), 0u);
    ASSERT_TRUE(PG::ModifierTraiteProfesseurGEPCourant(true));
    ASSERT_NE(Professeur(principal, "200", "DURAND"), 0u);
    // The reference has to be set while the discipline still exists, since the setter refuses an
    // unknown one. Deleting the discipline afterwards leaves the teacher naming a record that is
    // gone.
    ASSERT_TRUE(PG::ModifierDisciplineGEPProfesseurGEPCourant(perdue));
    // The source's discipline gone from its table, as a damaged base's may be.
    ASSERT_TRUE(WinDisciplineGEP::AllerALaDisciplineGEP(perdue));
    ASSERT_TRUE(WinDisciplineGEP::SupprimerDisciplineGEPCourante(true));
    bases_.Nouvelle(0);
    // Same number as the source's MARTIN but another name, so the name tells which of the two
    // records the merge kept.
    ASSERT_NE(Professeur(WinEtablissement::NumeroEtablissementPrincipal(), "100", "AUTRE"), 0u);
    ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), genre, nullptr));
    const std::uint32_t cible = WinEtablissement::NumeroEtablissementPrincipal();
    // The target's own teacher of number 100 stands for the source's.
    ASSERT_TRUE(PG::AllerAuProfesseurGEPDeNumeroIndividu(cible, "100"));
    EXPECT_EQ(PG::NomProfesseurGEPCourant(), "AUTRE");
    // The two kinds of merge differ on the teacher whose discipline cannot be translated: kind 3
    // drops it, leaving one teacher, and kind 1 keeps it without a discipline, giving two.
    if (genre == 3) {
      EXPECT_FALSE(PG::AllerAuProfesseurGEPDeNumeroIndividu(cible, "200"));
      EXPECT_EQ(PG::NombreDeProfesseursGEP(), 1u);
    } else {
      ASSERT_TRUE(PG::AllerAuProfesseurGEPDeNumeroIndividu(cible, "200"));
      EXPECT_EQ(PG::DisciplineGEPProfesseurGEPCourant(), 0u);
      EXPECT_EQ(PG::NombreDeProfesseursGEP(), 2u);
    }
    // Base 1 is released before the next round builds its source there again.
    bases_.Liberer(1);
  }
}

// ---- The whole base

TEST_F(ProfesseursGEP, ABaseWithGEPTeachersIsWrittenReadAndWrittenTheSame) {
  for (const bool deux : {false, true}) {
    SCOPED_TRACE(deux);
    bases_.Nouvelle();
    const std::uint32_t principal = WinEtablissement::NumeroEtablissementPrincipal();
    // The second round puts the first teacher in another establishment than the head teacher, so
    // that a file which lost the field would not pass.
    const std::uint32_t etablissement = deux ? DeuxiemeEtablissement() : principal;
    const std::uint32_t discipline = Discipline("L0201");
    TProfesseurGEP* t = PG::Unite().Tampon();
    PG::InitialiserProfesseurGEP(*t);
    t->NumeroIndividu = "100";
    t->Nom = "MARTIN";
    t->Prenom = "Paul";
    t->Abreviation = "PM";
    t->Sexe = 2;
    t->Etablissement = etablissement;
    t->TypeRessourceProf = 1;
    t->Fonction = "Documentaliste";
    ASSERT_TRUE(PG::InsererProfesseurGEPCourant());
    ASSERT_TRUE(PG::ModifierDisciplineGEPProfesseurGEPCourant(discipline));
    const std::uint32_t tete = Professeur(principal, "200", "DURAND");
    ASSERT_TRUE(PG::ModifierTraiteProfesseurGEPCourant(true));
    const std::uint32_t division = DivisionGEPDeTest("2NDE A");
    ASSERT_TRUE(WinDivisionGEP::AllerALaDivisionGEP(division));
    ASSERT_TRUE(WinDivisionGEP::ModifierProfPrincipalDivisionGEPCourante(tete));
    ASSERT_TRUE(bases_.Enregistrer(Fichier("GEP.ZEM")));
    ASSERT_TRUE(bases_.Charger(Fichier("GEP.ZEM")));
    // A record refused by the reading would be listed among its losses, so the list must be empty
    // before the contents are looked at.
    EXPECT_TRUE(NetBase::Courante()->PertesLecture().empty());
    ASSERT_EQ(PG::NombreDeProfesseursGEP(), 2u);
    // The establishments are named by their numbers in the base just read: 1 is the main one and 2
    // the one added in the second round.
    ASSERT_TRUE(PG::AllerAuProfesseurGEPDeNumeroIndividu(deux ? 2 : 1, "100"));
    EXPECT_EQ(PG::FonctionProfesseurGEPCourant(), "Documentaliste");
    EXPECT_EQ(PG::TexteTypeRessourceProfProfesseurGEPCourant(), "local");
    EXPECT_EQ(PG::SexeProfesseurGEPCourant(), 2);
    // The discipline is followed from the teacher read back and then checked by its name, so the
    // test does not rely on its number being the same after the reading.
    ASSERT_TRUE(WinDisciplineGEP::AllerALaDisciplineGEP(PG::DisciplineGEPProfesseurGEPCourant()));
    EXPECT_EQ(WinDisciplineGEP::NomDisciplineGEPCourante(), "L0201");
    ASSERT_TRUE(PG::AllerAuProfesseurGEPDeNumeroIndividu(1, "200"));
    EXPECT_TRUE(PG::TraiteProfesseurGEPCourant());
    // The current teacher is still the number 200 found above, and the division's head teacher
    // must be that one. Moving to another teacher before this check would break it.
    EXPECT_EQ(WinDivisionGEP::Unite().Valeur(WinDivisionGEP::NumeroDivisionGEPDeNom("2NDE A", false),
                                             &TDivisionGEP::ProfPrincipal),
              PG::Unite().NumeroCourant());
    ASSERT_TRUE(bases_.Enregistrer(Fichier("GEP2.ZEM")));
    // The two files must agree byte for byte, which also covers what the checks above do not look
    // at, such as the abbreviation. Comparing inside EXPECT_TRUE keeps a failure from printing the
    // contents of both files.
    EXPECT_TRUE(LireOctets(Fichier("GEP.ZEM")) == LireOctets(Fichier("GEP2.ZEM")));
  }
}

}  // namespace
}  // namespace zem::tests
