// The subjects: the default subject, the (label, code) key, the texts, the
// layouts of the base files and of the old format with the references
// translated afterwards, and the deletion into the teachers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "OutilsTables.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/relations/WinNomenclature.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "store/FluxFichier.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"

namespace zem::tests {
namespace {

namespace M = WinMatiere;

// Returns a copy, so the values stay valid once another subject becomes current in the shared
// buffer. The record stays zeroed if the lambda is not run.
TMatiere Matiere(std::uint32_t numero) {
  TMatiere m{};
  M::Unite().AppliquerA(numero, [&] {
    m = *M::Unite().Tampon();
    return true;
  });
  return m;
}

// Each test starts on a new base with two subjects: the default one and the mathematics one, whose
// number is kept in maths_.
class Matieres : public ::testing::Test {
 protected:
  void SetUp() override {
    bases_.Nouvelle();
    ASSERT_TRUE(M::CreerMatiere("MA", "Mathématiques"));
    maths_ = M::Unite().NumeroCourant();
  }
  // A test must leave no command pending, or it fails here even when its own checks passed.
  void TearDown() override { EXPECT_TRUE(WinTraitement::Commandes().empty()); }
  std::string Fichier(const std::string& nom) const { return dossier_.fichier(nom); }

  // Declared before bases_, so it is destroyed after it and the folder outlives the bases.
  DossierTemporaire dossier_;
  BasesDeTest bases_{false};
  std::uint32_t maths_ = 0;
};

TEST_F(Matieres, TheDefaultSubjectKeepsItsCodeLabelColourAndGroupSize) {
  const std::uint32_t defaut = M::NumeroMatiereParDefaut();
  ASSERT_NE(defaut, 0u);
  const TMatiere d = Matiere(defaut);
  EXPECT_EQ(d.CouleurMatiere, 0xC0C0C0);
  EXPECT_EQ(d.EffectifParGroupe, WinPreference::InfosBaseCourante().EffectifParGroupe);
  EXPECT_EQ(d.Nomenclature, 0u);
  EXPECT_FALSE(M::ModifierCodeMatiere(defaut, "X"));
  EXPECT_FALSE(M::ModifierLibelleMatiere(defaut, "X"));
  EXPECT_FALSE(M::ModifierCouleurMatiereMatiere(defaut, 5));
  EXPECT_FALSE(M::ModifierEffectifParGroupeMatiere(defaut, 5));
  EXPECT_FALSE(M::Unite().AppliquerA(
      defaut, [] { return M::ModifierCodeEtLibelleMatiereCourante("X", "Y"); }));
  // Its discipline and nomenclature may change; it is deleted only by force.
  EXPECT_TRUE(M::ModifierNomenclatureMatiere(defaut, 0));
  EXPECT_FALSE(M::SupprimerMatiere(defaut, false));
  // The same setter succeeds on an ordinary subject, so the refusals above come from the default
  // subject and not from the values passed.
  EXPECT_TRUE(M::ModifierCouleurMatiereMatiere(maths_, 0xFF));
}

TEST_F(Matieres, ALabelAndACodeMakeTheKeyWhateverTheirCase) {
  EXPECT_TRUE(M::CreerMatiere("MA", "Maths avancées"));  // a code shared
  // Both parts differ from the existing subject by case only, accents included, so the pair counts
  // as a duplicate and nothing is created.
  EXPECT_FALSE(M::CreerMatiere("ma", "MATHÉMATIQUES"));
  EXPECT_TRUE(M::AllerALaMatiereDeLibelleEtCode("mathématiques", "ma"));
  // Two subjects now carry the code MA; only the label tells them apart, hence the check on the
  // number reached.
  EXPECT_EQ(M::Unite().NumeroCourant(), maths_);
  EXPECT_TRUE(M::AllerALaMatiereDeCode("MA"));
  // The label alone: exactly that label, case counting.
  EXPECT_TRUE(M::AllerALaMatiereDeLibelle("Mathématiques"));
  EXPECT_FALSE(M::AllerALaMatiereDeLibelle("mathématiques"));
  // Ranks count from 1, which leaves 0 free to mean no subject.
  EXPECT_EQ(M::RangMatiere(M::NumeroMatiereParDefaut()), 1u);
  EXPECT_EQ(M::RangMatiere(0), 0u);
  // A change onto another's key fails.
  EXPECT_FALSE(M::Unite().AppliquerA(
      maths_, [] { return M::ModifierCodeEtLibelleMatiereCourante("MA", "maths avancées"); }));
  // The refused change must leave the stored record as it was, not half renamed.
  EXPECT_EQ(Matiere(maths_).Libelle.str(), "Mathématiques");
}

TEST_F(Matieres, TextsOfTheMaximumAndOfTheGroupSize) {
  ASSERT_TRUE(M::AllerALaMatiere(maths_));
  // No maximum gives an empty text, whereas a group size of 0 gives a dash.
  EXPECT_EQ(M::TexteMaxHeuresMatiereCourante(), "");
  ASSERT_TRUE(M::ModifierEffectifParGroupeMatiereCourante(0));
  EXPECT_EQ(M::TexteEffectifParGroupeMatiereCourante(), "-");
  ASSERT_TRUE(M::ModifierEffectifParGroupeMatiereCourante(12));
  EXPECT_EQ(M::TexteEffectifParGroupeMatiereCourante(), "12");
  // The maximum is put straight into the buffer, then stored by Xi::Modifier. It counts places,
  // not hours: 3 places at 2 per hour make 1h30, and the text keeps its leading space.
  M::Unite().Tampon()->MaxHeures = 3;
  ASSERT_TRUE(Xi::Modifier(M::Unite().Handle()));
  WinPreference::InfosBaseCourante().PlacesParHeure = 2;
  EXPECT_EQ(M::TexteMaxHeuresMatiereCourante(), " 1h30");
  // The list picks the fields by number, so 1, 5 and 6 give three of them. MaxHeures is printed
  // here as the raw 3 places.
  EXPECT_EQ(M::DecrireMatiere(maths_, {1, 5, 6}, "", 0, false, false),
            "Matiere : Position =        0; CouleurMatiere =   C0C0C0; MaxHeures = 3;");
  EXPECT_EQ(M::DecrireMatiere(77, {3}, "", 1, false, false), " Matière N°77 inconnu");
  // A nomenclature: 0 or an existing one.
  EXPECT_FALSE(M::ModifierNomenclatureMatiereCourante(4));
  TNomenclature* n = WinNomenclature::Unite().Tampon();
  n->Libelle = "Sciences";
  ASSERT_TRUE(WinNomenclature::InsererNomenclatureCourante());
  const std::uint32_t sciences = WinNomenclature::Unite().NumeroCourant();
  ASSERT_TRUE(M::AllerALaMatiere(maths_));
  EXPECT_TRUE(M::ModifierNomenclatureMatiereCourante(sciences));
  // With the last argument true, the record referred to is described on a line of its own after
  // the subject; a reference of 0, as in the next check, adds no such line.
  EXPECT_EQ(M::DecrireMatiere(maths_, {8}, "", 0, false, true),
            "Matiere : Nomenclature = 1;\r\nNomenclature : Libelle = 'Sciences';");
  EXPECT_EQ(M::DecrireMatiere(M::NumeroMatiereParDefaut(), {8}, "", 0, false, true),
            "Matiere : Nomenclature = 0;");
}

TEST_F(Matieres, TheGroupSizesOfAListChangeTogether) {
  ASSERT_TRUE(M::CreerMatiere("PH", "Physique"));
  const std::int32_t effectif = WinPreference::InfosBaseCourante().EffectifParGroupe;
  TListeNumeros liste;
  // The second lambda is the filter and the first collects. All three subjects match because a
  // created subject takes the base's group size, as the default one does.
  M::Unite().Parcourir(
      0, [&] { return M::AjouterMatiereCouranteALaListe(liste); },
      [&] { return M::EffectifParGroupeEgal(effectif); });
  EXPECT_EQ(liste.Nombre, 3u);  // the default subject too
  // The list is changed by the call: subjects that took the new size leave it, so 3 entries become
  // 1. The result is true even though one subject refused.
  EXPECT_TRUE(M::ModifierEffectifParGroupeMatieres(liste, effectif + 2));
  EXPECT_EQ(liste.Nombre, 1u);  // the default subject refused it
  EXPECT_EQ(Matiere(maths_).EffectifParGroupe, effectif + 2);
  Traces::LibererListe(liste);
}

TEST_F(Matieres, ADeletedSubjectGivesItsTeachersTheDefaultSubject) {
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("Dupont", ""));
  const std::uint32_t dupont = WinProfesseur::Unite().NumeroCourant();
  ASSERT_TRUE(WinProfesseur::ModifierMatiereProfesseurCourant(maths_));
  ASSERT_TRUE(M::AllerALaMatiere(maths_));
  // Every kind of use is asked for, and bit 21 alone comes back: the teacher is the one use of
  // this subject.
  EXPECT_EQ(M::UtilisationsMatiereCourante(0xFFFFFFFFu), 1u << 21);
  // Being used does not block an unforced deletion; the teacher's reference is moved to the
  // default subject instead of being left on a deleted number.
  ASSERT_TRUE(M::SupprimerMatiereCourante(false));
  EXPECT_EQ(WinProfesseur::MatiereProfesseur(dupont), M::NumeroMatiereParDefaut());
}

TEST_F(Matieres, TheLayoutBeforeVersionElevenIsRead) {
  const TDisposition& d = M::Unite().DispositionDe(Version::Creer("ZEM", 10, 0, 0, 0));
  ASSERT_EQ(d.Taille, 84u);
  OctetsArticle f(84);
  // Offsets are those of the 84-byte file record, not of TMatiere. The code lies at 4 and the
  // label at 11, and the numbers differ from field to field so that a swapped offset shows.
  f.Entier(0, 9)
      .Texte(4, "HG")
      .Texte(11, "Histoire")
      .Entier(44, 0xFF00)
      .Entier(48, 4)
      .Entier(52, IdentParDefautDe("DISCIPLINE"))
      .Entier(56, 0)
      .Entier(60, 3)  // a GEP subject
      .Entier(64, 18)
      .Texte(68, "0400")
      .Octet(82, 1);
  TMatiere m{};
  ASSERT_TRUE(M::Unite().Lire(d, f.data(), &m, 0x80, 0));
  EXPECT_EQ(m.Ident, 9u);
  EXPECT_EQ(m.Code.str(), "HG");
  EXPECT_EQ(m.Libelle.str(), "Histoire");
  EXPECT_EQ(m.CouleurMatiere, 0xFF00);
  EXPECT_EQ(m.MaxHeures, 4);
  EXPECT_EQ(m.EffectifParGroupe, 18);
  EXPECT_TRUE(m.EstPonderee);
}

// The table is emptied after the common set-up, so the records read are its only ones and maths_
// no longer names a subject. The translation must exist before any reading and is freed before the
// common checks.
class MatieresAncienFormat : public Matieres {
 protected:
  void SetUp() override {
    Matieres::SetUp();
    NetBase::Courante()->TableParNom("MATIERE")->RecreerStock();
    WinTranslation::Creer();
  }
  void TearDown() override {
    WinTranslation::Liberer();
    Matieres::TearDown();
  }
  void Lire(const TypeVersion& version, const std::vector<OctetsArticle>& articles) {
    LireAncienFormat(Fichier("ancien.bin"), version, articles, &M::LireMatieresAncienFormat);
  }
};

TEST_F(MatieresAncienFormat, VersionSixHasShortLabelsAndNoDiscipline) {
  // Set before reading, since the reader compares each maximum with it: the 9 of the second
  // article exceeds 8 and is read as 0.
  WinPreference::InfosBaseCourante().PlacesParJour = 8;
  std::vector<OctetsArticle> articles(2, OctetsArticle(64));
  articles[0].Octet(48, 1);  // the default subject, marked extracted
  articles[1].Texte(0, "FR").Texte(7, "Français").Entier(20, 9).Entier(28, 0x10).Octet(43, 1);
  articles[1].Entier(44, 2).Octet(48, 1).Entier(52, 5);
  Lire(Version::Creer("ZEM", 6, 0, 0, 0), articles);
  ASSERT_EQ(M::NombreDeMatieres(), 2u);
  // Starts as the place in the file, 2 for the second article, and is replaced by the number the
  // record received in the table.
  std::uint32_t francais = 2;
  ASSERT_TRUE(WinTranslation::TraduireReference(francais, M::Unite().Handle()));
  const TMatiere f = Matiere(francais);
  EXPECT_EQ(f.Libelle.str(), "Français");
  EXPECT_EQ(f.MaxHeures, 0);  // above the places of a day, in a version x.0
  EXPECT_TRUE(f.EstExtraite);
  EXPECT_EQ(f.ValeurTriMatiere, 5);
  EXPECT_EQ(f.Nomenclature, 2u);  // a place, translated later
  // Byte 48 was set in both articles, but the mark is kept for the ordinary subject only.
  EXPECT_FALSE(Matiere(M::NumeroMatiereParDefaut()).EstExtraite);
  // Once every table is read: the nomenclature of place 2 does not exist.
  M::CorrigerReferencesMatieres();
  // Place 2 matches no nomenclature, so the reference falls back to 0. The discipline, which this
  // format does not hold, becomes the default one.
  EXPECT_EQ(Matiere(francais).Nomenclature, 0u);
  EXPECT_EQ(Matiere(francais).Discipline, UniteTable::NumeroParDefautDe("DISCIPLINE"));
}

TEST_F(MatieresAncienFormat, BeforeEightFiveTheDisciplinesAreLost) {
  for (const auto& [version, attendue] : {std::pair{Version::Creer("ZEM", 8, 0, 0, 0), 0u},
                                          std::pair{Version::Creer("ZEM", 9, 0, 0, 0), 4u}}) {
    // Both passes read the same article; without emptying the table the second would find the
    // first one's subject, and the count of 1 and the number 1 would no longer hold.
    NetBase::Courante()->TableParNom("MATIERE")->RecreerStock();
    OctetsArticle a(84);
    a.Texte(0, "AN").Texte(7, "Anglais").Entier(40, 2).Entier(44, 4).Entier(64, 1);
    Lire(version, {a});
    ASSERT_EQ(M::NombreDeMatieres(), 1u);
    // References are not corrected yet, so 4 is the value read at offset 44, kept for 9.0 and
    // dropped to 0 for 8.0. The nomenclature at offset 64 is kept in both.
    EXPECT_EQ(Matiere(1).Discipline, attendue) << version.Version;
    EXPECT_EQ(Matiere(1).Nomenclature, 1u);
    EXPECT_EQ(Matiere(1).MaxHeures, 2);
  }
}

}  // namespace
}  // namespace zem::tests
