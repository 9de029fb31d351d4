/*
 * Describes the INFOSPROFESSEUR table once for the generic table unit, then adds the searches, the
 * creation and the display texts that need more than the generic routines. Everything goes through
 * the single object of Unite(), which holds one current record and one buffer. A caller therefore
 * makes a record current first, by its teacher, and reads its texts afterwards. The searches write
 * their key in that same buffer, so moving to another teacher replaces what the text functions
 * will show.
 */
#include "model/resources/WinInfosProfesseur.h"

#include <utility>

#include "framework/Format.h"
#include "framework/Regional.h"
#include "model/resources/WinProfesseur.h"
#include "store/OctetsFichier.h"

namespace zem::WinInfosProfesseur {

namespace {

using I = TInfosProfesseur;

// The fields of the discipline shown here (its table is known by name only).
constexpr int NomDiscipline = 3, LibelleDiscipline = 10;

// Date 0 stands for no date and gives an empty text; formatted like the others, it would show as a
// real day.
std::string DateInfos(TDateTime date) {
  return date == 0 ? std::string() : FormatDateTime(Regional().FormatDateCourt, date);
}

std::string TexteSupport(std::uint8_t support) {
  switch (support) {
    case 0:
      return "Principal";
    case 1:
      return "Secondaire";
    case 2:
      return "Gelé";
    default:
      return "??";
  }
}

// A nomenclature of the teachers' details: 0 for none; its deletion leaves
// the details none; it is in use while details refer to it.
TOptionsReference Nomenclature(std::uint8_t champ) {
  // Only the setter code differs between the five nomenclatures that share these options. The
  // discipline does not use them: it is not declared as allowed to be empty, and it is described
  // by its field 10 instead of 3.
  return {.PeutEtreVide = true,
          .Champ = champ,
          .Suppression = TSuppression::RetablirParDefaut,
          .Utilisation = 1,
          .ChampsDescription = {3}};
}

// Builds the whole description in one pass: setters, references, the two file layouts, the index,
// the described fields, then the settings written directly in t.D. A new field of the record has
// to be added to each of these parts that concerns it.
TDescriptionTable Description() {
  TDescripteur<I> t("INFOSPROFESSEUR", CodeTable, "InfosProfesseur", "InfosProfesseur",
                    "l' InfosProfesseur");
  const TOptionsModificateur compare{.Comparer = true};
  // For the fields that can also be changed over a list of records. The by-list command is the
  // setter's code plus one, which is why the codes go by twos: the grade is 0x0C and its by-list
  // form 0x0D. The fields given this option must match the by-list routines declared in the
  // header.
  const TOptionsModificateur liste{.Comparer = true, .Liste = true};
  // The teacher has no setter: it is set when the record is created and identifies the record from
  // then on.
  t.Modificateur(ChampNomJeuneFille, &I::NomJeuneFille, compare)
      .Modificateur(ChampAdresse, &I::Adresse, compare)
      .Modificateur(ChampCodePostal, &I::CodePostal, compare)
      .Modificateur(ChampVille, &I::Ville, compare)
      .Modificateur(ChampNumeroTel1, &I::NumeroTel1, compare)
      .Modificateur(ChampNumeroTel2, &I::NumeroTel2, compare)
      .Modificateur(ChampGrade, &I::Grade, liste)
      .Modificateur(ChampEchelonGrade, &I::EchelonGrade, liste)
      .Modificateur(ChampModaliteAffectation, &I::ModaliteAffectation, liste)
      .Modificateur(ChampModaliteService, &I::ModaliteService, liste)
      .Modificateur(ChampFonctionProf, &I::FonctionProf, liste)
      .Modificateur(ChampNatureSupport, &I::NatureSupport, liste)
      .Modificateur(ChampDiscipline, &I::Discipline, compare)
      .Modificateur(ChampSupport, &I::Support, liste)
      .Modificateur(ChampDateGrade, &I::DateGrade, liste)
      .Modificateur(ChampDateAffectation, &I::DateAffectation, liste)
      .Modificateur(ChampDateInspection, &I::DateInspection, liste);
  // The details go with their teacher, whose one and only they are: the
  // default teacher has none.
  t.Reference(&I::Professeur, "NumeroProfesseur", "PROFESSEUR",
              {.SansParDefaut = true,
               .Suppression = TSuppression::Supprimer,
               .Utilisation = 7,
               .ChampsDescription = {WinProfesseur::DecrireNom}});
  // These references follow the order in which the header says a record is verified, after the
  // teacher.
  t.Reference(&I::Grade, "NumeroGrade", "GRADE", Nomenclature(ChampGrade));
  t.Reference(&I::ModaliteAffectation, "NumeroModaliteAffectation", "MODALITEAFFECTATION",
              Nomenclature(ChampModaliteAffectation));
  t.Reference(&I::ModaliteService, "NumeroModaliteService", "MODALITESERVICE",
              Nomenclature(ChampModaliteService));
  t.Reference(&I::FonctionProf, "NumeroFonctionProf", "FONCTIONPROF",
              Nomenclature(ChampFonctionProf));
  t.Reference(&I::NatureSupport, "NumeroNatureSupport", "NATURESUPPORT",
              Nomenclature(ChampNatureSupport));
  // A deleted discipline is replaced by the default one, the same that a new record starts with.
  t.Reference(&I::Discipline, "NumeroDiscipline", "DISCIPLINE",
              {.Champ = ChampDiscipline,
               .Suppression = TSuppression::RetablirParDefaut,
               .Utilisation = 9,
               .ChampsDescription = {LibelleDiscipline}});
  // The offsets must leave no hole. A ShortString<30> takes 31 bytes, its length then its
  // characters, so the maiden name at 8 ends at 39, where the address begins. The strings end at
  // 179 and one zero brings the numbers to 180; seven zeros after the support bring the dates to
  // 216, and three dates of 8 bytes end at 240, the record size.
  t.Disposition(TailleFichier)
      .Champ(&I::Ident, 0)
      .Champ(&I::Professeur, 4)
      .Champ(&I::NomJeuneFille, 8)
      .Champ(&I::Adresse, 39)
      .Champ(&I::CodePostal, 100)
      .Champ(&I::Ville, 106)
      .Champ(&I::NumeroTel1, 137)
      .Champ(&I::NumeroTel2, 158)
      .Zeros(179, 1)
      .Champ(&I::Grade, 180)
      .Champ(&I::EchelonGrade, 184)
      .Champ(&I::ModaliteAffectation, 188)
      .Champ(&I::ModaliteService, 192)
      .Champ(&I::FonctionProf, 196)
      .Champ(&I::NatureSupport, 200)
      .Champ(&I::Discipline, 204)
      .Champ(&I::Support, 208)
      .Zeros(209, 7)
      .Champ(&I::DateGrade, 216)
      .Champ(&I::DateAffectation, 224)
      .Champ(&I::DateInspection, 232);
  // Old-format files before version 10: the teacher as a record of the old
  // resource table, the other records by their places in their sections.
  t.DispositionAncienFormat(232, AvantVersion(10))
      .Constante(&I::Professeur, 0)
      .Champ(&I::NomJeuneFille, 4)
      .Champ(&I::Adresse, 35)
      .Champ(&I::CodePostal, 96)
      .Champ(&I::Ville, 102)
      .Champ(&I::NumeroTel1, 133)
      .Champ(&I::NumeroTel2, 154)
      .Correspondance(&I::Grade, 176, TCopieAbsente::Vider)
      .Champ(&I::EchelonGrade, 180)
      .Correspondance(&I::ModaliteAffectation, 184, TCopieAbsente::Vider)
      .Correspondance(&I::ModaliteService, 188, TCopieAbsente::Vider)
      .Correspondance(&I::FonctionProf, 192, TCopieAbsente::Vider)
      .Correspondance(&I::NatureSupport, 196, TCopieAbsente::Vider)
      .Correspondance(&I::Discipline, 200, TCopieAbsente::ParDefaut)
      .Champ(&I::Support, 204)
      .Champ(&I::DateGrade, 208)
      .Champ(&I::DateAffectation, 216)
      .Champ(&I::DateInspection, 224)
      .ApresDecodage([](const std::uint8_t* f, I& i) {
        // Only a record of the old resource table that became a teacher.
        const auto& trouver = WinProfesseur::Services.ProfesseurDeRessourceAncienne;
        // The first four bytes hold the teacher's number in the old resource table, not a number
        // of this base, hence the constant 0 in the layout and the translation here. The service
        // may not be set, in which case no teacher is found.
        i.Professeur = trouver ? trouver(OctetsFichier::Lire32(f)) : 0;
        // False when no teacher was found, as details cannot stand without one.
        return i.Professeur != 0;
      });
  // Being unique, this index holds a teacher to one record: a second creation for the same teacher
  // fails on it. It also serves the search by teacher.
  t.Index(IndexProfesseur, true).Segment(&I::Professeur, Comparai::ComparaisonCardinaux);
  // The field numbers run from 3 to 20 without a gap, the named constants filling 3, 10, 16 and
  // 17. Other code names fields by number, so a new field goes after 20 and the existing ones keep
  // theirs.
  t.Decrire(DecrireProfesseur, "Professeur", &I::Professeur)
      .Decrire(4, "NomJeuneFille", &I::NomJeuneFille)
      .Decrire(5, "Adresse", &I::Adresse)
      .Decrire(6, "CodePostal", &I::CodePostal)
      .Decrire(7, "Ville", &I::Ville)
      .Decrire(8, "NumeroTel1", &I::NumeroTel1)
      .Decrire(9, "NumeroTel2", &I::NumeroTel2)
      .Decrire(DecrireGrade, "Grade", &I::Grade)
      .Decrire(11, "EchelonGrade", &I::EchelonGrade)
      .Decrire(12, "ModaliteAffectation", &I::ModaliteAffectation)
      .Decrire(13, "ModaliteService", &I::ModaliteService)
      .Decrire(14, "FonctionProf", &I::FonctionProf)
      .Decrire(15, "NatureSupport", &I::NatureSupport)
      .Decrire(DecrireDiscipline, "Discipline", &I::Discipline)
      .DecrireTexte(DecrireSupport, "Support", [](const I& i) { return TexteSupport(i.Support); })
      .DecrireTexte(18, "DateGrade", [](const I& i) { return DateInfos(i.DateGrade); })
      .DecrireTexte(19, "DateAffectation", [](const I& i) { return DateInfos(i.DateAffectation); })
      .DecrireTexte(20, "DateInspection", [](const I& i) { return DateInfos(i.DateInspection); });
  t.D.ChampsIdentification = {0};
  t.D.ChampsLibelle = {DecrireProfesseur};
  t.D.Initialiser = [](void* a) {
    I& i = *static_cast<I*>(a);
    // Only a starting value: the reference to the teacher excludes the default one, so a creation
    // has to put a real teacher in its place, as CreerInfosProfesseur does.
    i.Professeur = WinProfesseur::NumeroProfesseurParDefaut();
    i.Discipline = UniteTable::NumeroParDefautDe("DISCIPLINE");
  };
  // The descriptor is emptied into the result; t must not be used after this.
  return std::move(t).Description();
}

// Takes the reference field as a pointer to member, so that one function serves the five
// nomenclatures.
std::string LibelleDe(std::uint32_t I::*champ) {
  return Unite().TexteCourant(champ, TGenreAffichage::LibelleReference);
}

}  // namespace

// The table is described at the first call, whichever unit makes it, so no order of static
// construction matters. Each caller shares the same current record.
TTableDe<TInfosProfesseur>& Unite() {
  static TTableDe<TInfosProfesseur> unite(Description());
  return unite;
}

bool AllerAuInfosProfesseurDeProfesseur(std::uint32_t professeur) {
  I* i = Unite().Tampon();
  if (!i) return false;
  // The search takes its key from the buffer, so the teacher is written there first. This
  // overwrites the field of the former record: no unsaved change may be waiting in the buffer.
  i->Professeur = professeur;
  return Unite().ChercherExact(IndexProfesseur);
}

bool AccederInfosProfesseurCourant() {
  const std::uint32_t professeur = WinProfesseur::Unite().NumeroCourant();
  // Creation is tried only when the search fails, so a teacher who has details never gets a second
  // record.
  return AllerAuInfosProfesseurDeProfesseur(professeur) || CreerInfosProfesseur(professeur);
}

bool CreerInfosProfesseur(std::uint32_t professeur) {
  // The teacher is checked before anything is created; a teacher who already has details is
  // refused later, by the unique index.
  if (!WinProfesseur::ExisteProfesseur(professeur)) return false;
  return Unite().Creer([&](void* a) { static_cast<I*>(a)->Professeur = professeur; });
}

void SupprimerInfosDuProfesseurCourant() {
  // The deletion acts on whatever record is current, so it must depend on the search having
  // succeeded; otherwise the details of another teacher could go.
  if (AllerAuInfosProfesseurDeProfesseur(WinProfesseur::Unite().NumeroCourant()))
    SupprimerInfosProfesseurCourant(false);
}

// The comparison is exact: "principal" in small letters gives 2, as do "Gelé" and an empty text. A
// caller cannot tell an unknown text from a frozen support by the result.
std::uint8_t SupportDeTexte(std::string_view texte) {
  if (texte == "P" || texte == "Principal") return 0;
  if (texte == "S" || texte == "Secondaire") return 1;
  return 2;
}

std::string LibelleGradeInfosProfesseurCourant() { return LibelleDe(&I::Grade); }
std::string LibelleModaliteAffectationInfosProfesseurCourant() {
  return LibelleDe(&I::ModaliteAffectation);
}
std::string LibelleModaliteServiceInfosProfesseurCourant() {
  return LibelleDe(&I::ModaliteService);
}
std::string LibelleFonctionProfInfosProfesseurCourant() { return LibelleDe(&I::FonctionProf); }
std::string LibelleNatureSupportInfosProfesseurCourant() { return LibelleDe(&I::NatureSupport); }

std::string TexteEchelonGradeInfosProfesseurCourant() {
  const std::int32_t echelon = Unite().ValeurCourante(&I::EchelonGrade);
  return echelon == 0 ? std::string() : IntToStr(echelon);
}

std::string TexteDisciplineInfosProfesseurCourant() {
  // Tested before the buffer is read, since without a current record its content means nothing;
  // the texts below keep the same rule.
  if (Unite().NumeroCourant() == 0) return std::string();
  // The table is looked up by name at each call and may not be there. The text is then the
  // separator alone, as if both parts were empty.
  TUniteTable* disciplines = UniteTable::Trouver("DISCIPLINE");
  const std::uint32_t d = Unite().Tampon()->Discipline;
  if (!disciplines) return "   ";
  return disciplines->TexteDuChamp(d, NomDiscipline) + "   " +
         disciplines->TexteDuChamp(d, LibelleDiscipline);
}

std::string TexteSupportInfosProfesseurCourant() {
  return Unite().NumeroCourant() ? TexteSupport(Unite().Tampon()->Support) : std::string();
}

std::string TexteDateGradeInfosProfesseurCourant() {
  return Unite().NumeroCourant() ? DateInfos(Unite().Tampon()->DateGrade) : std::string();
}

std::string TexteDateAffectationInfosProfesseurCourant() {
  return Unite().NumeroCourant() ? DateInfos(Unite().Tampon()->DateAffectation) : std::string();
}

std::string TexteDateInspectionInfosProfesseurCourant() {
  return Unite().NumeroCourant() ? DateInfos(Unite().Tampon()->DateInspection) : std::string();
}

void Initialiser() { Unite().Reinitialiser(); }

// Frees what the unit stocks; the unit itself stays, being static.
void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinInfosProfesseur
