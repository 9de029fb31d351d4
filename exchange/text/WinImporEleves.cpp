// The rows of students and their guardians (WinImpor.h): a student is
// found or created, completed, put in his class with his options and his
// formation, and given up to two guardians.

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/text/WinImpor.h"
#include "exchange/text/WinImporLignes.h"
#include "framework/Traduction.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationMatiereEleve.h"
#include "model/relations/WinAffRelationRessourceEleve.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinMEF.h"

namespace zem::WinImpor {

namespace {

// Turns each row of a text import into a student record, with class, options, formation and up to
// two guardians. Champs ties every column number to a reader that fills one shared row buffer, and
// each reader also notes that its column was met. The buffer must be emptied by DebutDeLigne
// before a row is read, and FinDeLigne then carries it into the model, unless the pass only reads
// or the row is ignored. The student comes first, because the later steps need his number or act
// on the current student record. FinImport sorts the students and removes guardians left without
// one.
const Traduction::TTexte TextesEleves[] = {
    {"WinImporPrenom", "Prénom"},
    {"WinImporDateNaissance", "Né(e) le"},
    {"WinImporClasse", "Classe"},
    {"WinImporSexe", "Sexe"},
    {"WinImporLieuNaissance", "Lieu de naissance"},
    {"WinImporNationalite", "Nationalité"},
    {"WinImporNumeroNational", "N° national"},
    {"WinImporEmail", "E-mail"},
    {"WinImporFormation", "Formation"},
    {"WinImporRedoublant", "Redoublant"},
    {"WinImporRegime", "Régime"},
    {"WinImporOption1", "Option 1"},
    {"WinImporOption2", "Option 2"},
    {"WinImporOption3", "Option 3"},
    {"WinImporOption4", "Option 4"},
    {"WinImporOption5", "Option 5"},
    {"WinImporOption6", "Option 6"},
    {"WinImporSMS", "SMS"},
    {"WinImportTelephone", "Téléphone"},
    {"WinImportAdresse1", "Adresse 1"},
    {"WinImportAdresse2", "Adresse 2"},
    {"WinImportCodePostal", "Code postal"},
    {"WinImportVille", "Ville"},
    {"WinImportErreurEMailMalForme", "L'adresse électronique n'est pas valide."},
    {"FicImportNomEleveVide", "Le nom de l'élève est vide."},
    {"WinImporCode86", "86"},
    {"WinImporCode87", "87"},
    {"WinImporCode88", "88"},
    {"WinImporCode89", "89"},
    {"WinImporCode90", "90"},
    {"WinImporCode91", "91"},
    {"WinImporCode92", "92"},
    {"WinImporCode93", "93"},
    {"WinImporCode94", "94"},
    {"WinImporCode95", "95"},
    {"WinImporCode96", "96"},
    {"WinImporCode97", "97"},
    {"WinImporCode98", "98"},
    {"WinImporCode99", "99"},
    {"WinImporCode100", "100"},
    {"WinImporCode101", "101"},
    {"WinImporCode102", "102"},
    {"WinImporCode103", "103"},
    {"WinImporCode104", "104"},
    {"WinImporCode105", "105"},
    {"WinImporCode106", "106"},
    {"WinImporCode107", "107"},
    {"WinImporCode108", "108"},
    {"WinImporCode109", "109"},
    {"WinImporCode110", "110"},
    {"WinImporCode111", "111"},
};

// An e-mail cut or trimmed is kept; a malformed one is dropped.
inline constexpr TMessagesChamp MessagesEMail{
    {{}, {}, Corrige("WinImportErreurChampTropLong"), Ignore("WinImportErreurEMailMalForme"), {},
     Corrige("WinImportErreurBlancsEnBoutDeChaine")}};
// Same treatment as the student's e-mail; only the message for a malformed address differs.
inline constexpr TMessagesChamp MessagesEMailResponsable{
    {{}, {}, Corrige("WinImportErreurChampTropLong"), Ignore("WinImportErreurChampMalForme"), {},
     Corrige("WinImportErreurBlancsEnBoutDeChaine")}};

// The limit is captured by value because the reader is called long after this function has
// returned.
auto EMail(std::size_t plusLong) {
  return [plusLong](std::string_view t, std::string& v) { return LireEMail(t, 0, plusLong, v); };
}
// The spans are copied but the words they point to are not, so the two arrays must outlive the
// reader.
auto OuiNon(std::span<const char* const> oui, std::span<const char* const> non) {
  return [oui, non](std::string_view t, bool& v) { return LireMotCle(t, oui, non, v); };
}

// What one row gave, before anything is written to the model. The initial values mean "nothing
// given": empty text, or 0 for the date. A false boolean is ambiguous, so the code asks Mappe when
// the difference matters.
struct TLigneEleve {
  std::string Nom, Prenom, Classe, Lieu, Nationalite, NumeroNational, EMail, Formation, Regime,
      Telephone, Adresse1, Adresse2, CodePostal, Ville;
  TDateTime Date = 0;
  bool Sexe = false, Redoublant = false, AvecSMS = false;
  std::array<std::string, 6> Options;
  std::array<TResponsableLu, 2> Responsables;
};

// The readers made by Champs capture this object and work on its row buffer, so it must stay
// alive, at the same address, as long as they are in use.
class TImportEleves final : public TGenreImport {
 public:
  std::uint8_t Genre() const override { return TdEleves; }

  // Each field is bound to a member of l_, which is why the buffer is reset in place and never
  // replaced by another object.
  std::vector<TChampImport> Champs() override {
    TLigneEleve& l = l_;
    // A formation that is not empty must lead to a MEF. If none is found, malformed replaces
    // whatever code the text reading gave, such as that of a cut text. An empty cell keeps the
    // code of LireTexte.
    const auto formation = [](std::string_view t, std::string& v) {
      int code = LireTexte(t, true, 0, v, 40);
      if (!v.empty() && MefDeFormation(v, 0) == 0) code = CodeMalForme;
      return code;
    };
    // Same rule as for the formation: an empty civility passes, while one whose label is not found
    // is reported as malformed.
    const auto civilite = [](std::string_view t, std::string& v) {
      int code = LireTexte(t, true, 0, v, 5);
      if (!v.empty() && !WinCivilite::AllerALaCiviliteDeLibelle(v)) code = CodeMalForme;
      return code;
    };
    std::vector<TChampImport> champs = {
        Champ(62, "WinImporNOM", 26, l.Nom, Texte(0, 25), MessagesTexte),
        Champ(63, "WinImporPrenom", 26, l.Prenom, Texte(0, 25), MessagesTexte),
        Champ(64, "WinImporDateNaissance", 10, l.Date, DateAuPlusAujourdhui(), MessagesLimites),
        Champ(65, "WinImporClasse", 17, l.Classe, Texte(0, 16), MessagesTexte),
        Champ(66, "WinImporSexe", 1, l.Sexe, OuiNon(SexeOui, SexeNon), MessagesMalForme),
        Champ(67, "WinImporLieuNaissance", 30, l.Lieu, Texte(0, 30), MessagesTexte),
        Champ(68, "WinImporNationalite", 30, l.Nationalite, Texte(0, 30), MessagesTexte),
        Champ(69, "WinImporNumeroNational", 16, l.NumeroNational, Texte(0, 16), MessagesTexte),
        Champ(70, "WinImporEmail", 60, l.EMail, EMail(60), MessagesEMail),
        Champ(71, "WinImporFormation", 40, l.Formation, formation, MessagesTexteNommant),
        Champ(72, "WinImporRedoublant", 1, l.Redoublant, OuiNon(OuiNonOui, OuiNonNon),
              MessagesMalForme),
        Champ(73, "WinImporRegime", 40, l.Regime, Texte(0, 40), MessagesTexte),
        Champ(80, "WinImporSMS", 1, l.AvecSMS, OuiNon(OuiNonOui, OuiNonNon), MessagesMalForme),
        Champ(81, "WinImportTelephone", 20, l.Telephone, Telephone(), MessagesTelephone),
        Champ(82, "WinImportAdresse1", 25, l.Adresse1, Texte(0, 25), MessagesTexte),
        Champ(83, "WinImportAdresse2", 25, l.Adresse2, Texte(0, 25), MessagesTexte),
        Champ(84, "WinImportCodePostal", 5, l.CodePostal, Texte(0, 5), MessagesTexte),
        Champ(85, "WinImportVille", 30, l.Ville, Texte(0, 30), MessagesTexte),
    };
    static constexpr const char* TitresOptions[] = {"WinImporOption1", "WinImporOption2",
                                                    "WinImporOption3", "WinImporOption4",
                                                    "WinImporOption5", "WinImporOption6"};
    // The options take numbers 74 to 79, the gap left between the régime (73) and the SMS consent
    // (80): i = 0 gives 74 and i = 5 gives 79.
    for (int i = 0; i < 6; ++i)
      champs.push_back(Champ(74 + i, TitresOptions[i], 30, l.Options[static_cast<std::size_t>(i)],
                             Texte(0, 30), MessagesTexte));
    // The two guardians: fields 86 to 98 and 99 to 111.
    static constexpr const char* Titres[] = {
        "WinImporCode86",  "WinImporCode87",  "WinImporCode88",  "WinImporCode89",
        "WinImporCode90",  "WinImporCode91",  "WinImporCode92",  "WinImporCode93",
        "WinImporCode94",  "WinImporCode95",  "WinImporCode96",  "WinImporCode97",
        "WinImporCode98",  "WinImporCode99",  "WinImporCode100", "WinImporCode101",
        "WinImporCode102", "WinImporCode103", "WinImporCode104", "WinImporCode105",
        "WinImporCode106", "WinImporCode107", "WinImporCode108", "WinImporCode109",
        "WinImporCode110", "WinImporCode111"};
    // Valid only for ids 86 to 111, the bounds of Titres: 86 reads index 0, 99 reads index 13 and
    // 111 reads index 25.
    const auto titre = [](int id) { return Titres[id - 86]; };
    for (std::size_t k = 0; k < 2; ++k) {
      TResponsableLu& r = l.Responsables[k];
      // Each guardian takes 13 consecutive ids. For the first, b + 9 is 95, then come 96, 97 and b
      // + 12 = 98; for the second, b + 9 is 108, then 109, 110 and 111. Only the two ids in
      // between are swapped, so they cannot be written as b plus a fixed offset.
      const int b = k == 0 ? 86 : 99;
      // The second guardian's convocation and other telephone come in the
      // other order.
      const int convoque = k == 0 ? 97 : 109, autre = k == 0 ? 96 : 110;
      champs.push_back(Champ(b, titre(b), 5, r.Civilite, civilite, MessagesTexteNommant));
      champs.push_back(Champ(b + 1, titre(b + 1), 20, r.Nom, Texte(0, 20), MessagesTexte));
      champs.push_back(Champ(b + 2, titre(b + 2), 25, r.Prenoms, Texte(1, 25), MessagesTexte));
      champs.push_back(Champ(b + 3, titre(b + 3), 25, r.Adresse1, Texte(0, 25), MessagesTexte));
      champs.push_back(Champ(b + 4, titre(b + 4), 25, r.Adresse2, Texte(0, 25), MessagesTexte));
      champs.push_back(Champ(b + 5, titre(b + 5), 5, r.CodePostal, Texte(0, 5), MessagesTexte));
      champs.push_back(Champ(b + 6, titre(b + 6), 30, r.Ville, Texte(0, 30), MessagesTexte));
      champs.push_back(
          Champ(b + 7, titre(b + 7), 50, r.EMail, EMail(50), MessagesEMailResponsable));
      champs.push_back(
          Champ(b + 8, titre(b + 8), 20, r.Telephone, Telephone(), MessagesTelephone));
      champs.push_back(
          Champ(b + 9, titre(b + 9), 20, r.TelephonePortable, Telephone(), MessagesTelephone));
      champs.push_back(
          Champ(autre, titre(autre), 20, r.AutreTelephone, Telephone(), MessagesTelephone));
      champs.push_back(Champ(convoque, titre(convoque), 1, r.Convoque,
                             OuiNon(ConvocationOui, ConvocationNon), MessagesMalForme));
      champs.push_back(Champ(b + 12, titre(b + 12), 1, r.AvecSMS, OuiNon(OuiNonOui, OuiNonNon),
                             MessagesMalForme));
    }
    // Which fields have a column: a field without one changes nothing of
    // an existing student.
    for (TChampImport& c : champs) {
      // The former reader is moved into the closure before the closure takes its place, so it is
      // wrapped and not lost. This loop must come after the last push_back: a field added later
      // would never be marked, and Mappe would answer false for it.
      c.Lire = [this, id = c.Id, lire = std::move(c.Lire)](std::string_view t,
                                                           const TMessagesChamp& m) {
        // Marked before reading, whatever the result, so an empty or malformed cell still counts
        // as a column that is present.
        mappes_.insert(id);
        return lire(t, m);
      };
    }
    return champs;
  }

  void DebutImport(bool lecture) override {
    Etat().ModeNumerotation = 0;
    // The students are managed one by one from the first import of them;
    // refused, the students are imported all the same.
    TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    // A reading pass must leave the preference alone, and there is nothing to do once it is on.
    if (lecture || infos.GererEleves) return;
    // Switched on before the service is called, and put back to 0 only if the service answers
    // false. With no service set, it stays on.
    infos.GererEleves = 1;
    if (Services.ActiverGestionEleves && !Services.ActiverGestionEleves()) infos.GererEleves = 0;
  }

  void DebutDeLigne(bool) override {
    // Without this reset, a cell absent from this row would keep the value of the row before, and
    // another student would receive it. Assigning to l_ keeps its members where the readers expect
    // them.
    l_ = TLigneEleve{};
    mappes_.clear();
  }

  void FinDeLigne(bool lecture) override {
    // A name made only of blanks counts as empty. The test comes before the one on the pass, so a
    // reading pass reports such a row too.
    if (Rogner(l_.Nom).empty()) {
      IgnorerLigne(lecture, "FicImportNomEleveVide");
      return;
    }
    // Nothing has been written up to here; everything below changes the model.
    if (lecture || Etat().Ignoree) return;
    const std::uint32_t eleve = Eleve();
    // The calls in Coordonnees take no student number and act on the current record, so the
    // student is made current again after Eleve. A creation that was refused gives 0 and ends the
    // row, guardians included.
    if (eleve == 0 || !WinEleve::AllerAuEleve(eleve)) return;
    Coordonnees();
    Classe(eleve);
    Responsables(eleve);
  }

  void FinImport() override {
    Trier(TdEleves);
    // A row can replace a student's guardian, which may leave the former one attached to nobody.
    // This can only be judged once all rows are in.
    WinResponsable::SupprimerResponsablesSansEleve();
  }

  std::vector<std::pair<std::int32_t, int>> MessageFin() const override {
    return {{Compte(CompteurEleves), 18}, {Compte(CompteurResponsables), 19},
            {Compte(CompteurClasses), 5}, {Compte(CompteurMefs), 20},
            {Compte(CompteurLieux), 21},  {Compte(CompteurVilles), 22},
            {Compte(CompteurPays), 23},   {Compte(CompteurMatieres), 14},
            {Compte(CompteurRegimes), 28}};
  }

 private:
  // Tells "no such column" from "column given as no": l_.Sexe is false in both cases, and only in
  // the second may an existing student be changed.
  bool Mappe(int id) const { return mappes_.count(id) != 0; }

  // The student found and completed, or created; 0 when none.
  std::uint32_t Eleve() {
    namespace E = WinEleve;
    TEleve candidat{};
    E::InitialiserEleve(candidat);
    candidat.Nom = l_.Nom;
    candidat.Prenom = l_.Prenom;
    candidat.Date = l_.Date;
    std::uint8_t recherches = E::ParNomPrenomDate | E::ParNomPrenomSansDate | E::ParNomDateSansPrenom;
    // A row without a date also accepts a match on name and first name alone. With a date that
    // search is left out, so a namesake is not taken on those two alone.
    if (l_.Date == 0) recherches |= E::ParNomPrenom;
    if (E::ChercherEleveCorrespondant(candidat, recherches, false)) {
      const std::uint32_t eleve = E::Unite().NumeroCourant();
      // A copy, since the calls below change the current record while the tests need its values
      // from before the row. Date and first name only fill a gap: a student who already has a date
      // keeps it. The other texts replace the old value when the row gives one, and the two
      // booleans when their column is present.
      const TEleve e = *E::Unite().Tampon();
      // Completed with what it lacks and what the row gives, up to the
      // first change refused.
      (void)((l_.Date == 0 || e.Date != 0 || E::ModifierDateEleveCourant(l_.Date)) &&
             (l_.Prenom.empty() || !e.Prenom.vue().empty() ||
              E::ModifierPrenomEleveCourant(l_.Prenom)) &&
             (l_.NumeroNational.empty() || E::ModifierNumeroNationalEleveCourant(l_.NumeroNational)) &&
             (l_.EMail.empty() || E::ModifierEmailEleveCourant(l_.EMail)) &&
             (l_.Lieu.empty() || E::ModifierLieuEleveCourant(LieuImporte(l_.Lieu, e.Lieu))) &&
             (l_.Regime.empty() || E::ModifierRegimeEleveCourant(RegimeImporte(l_.Regime, e.Regime))) &&
             (l_.Nationalite.empty() ||
              E::ModifierPaysEleveCourant(PaysImporte(l_.Nationalite, e.Pays))) &&
             (!Mappe(66) || E::ModifierSexeEleveCourant(l_.Sexe ? 1 : 0)) &&
             (!Mappe(72) || E::ModifierRedoublantEleveCourant(l_.Redoublant)));
      // Returned even if a change was refused, so the class and guardians are still handled.
      return eleve;
    }
    // No match: the new student is built directly in the unit's buffer, which InsererEleveCourant
    // then inserts. It is initialised first so that nothing remains of a record held there before.
    TEleve& e = *E::Unite().Tampon();
    E::InitialiserEleve(e);
    e.Nom = l_.Nom;
    e.Prenom = l_.Prenom;
    e.NumeroNational = l_.NumeroNational;
    e.Email = l_.EMail;
    // An absent date leaves the value set by InitialiserEleve, as do an absent place, country or
    // régime below.
    if (l_.Date != 0) e.Date = l_.Date;
    if (!l_.Lieu.empty()) e.Lieu = LieuImporte(l_.Lieu, e.Lieu);
    if (!l_.Nationalite.empty()) e.Pays = PaysImporte(l_.Nationalite, e.Pays);
    if (!l_.Regime.empty()) e.Regime = RegimeImporte(l_.Regime, e.Regime);
    e.Sexe = l_.Sexe ? 1 : 0;
    e.Redoublant = l_.Redoublant;
    // Shown in the students list, as what every import makes is.
    e.EstExtrait = true;
    if (!E::InsererEleveCourant()) return 0;
    // Counted only after the insertion succeeded; completed students are not in this total.
    Compter(CompteurEleves);
    return E::Unite().NumeroCourant();
  }

  // The student's own telephone, address and consent, each from a column.
  void Coordonnees() {
    namespace E = WinEleve;
    // Unlike in Eleve, the test is on the column and not on the value: an empty cell in a column
    // that is present passes an empty text on to the record.
    if (Mappe(80)) E::ModifierAvecSMSEleveCourant(l_.AvecSMS);
    if (Mappe(81)) E::ModifierTelephoneEleveCourant(l_.Telephone);
    if (Mappe(82)) E::ModifierAdresse1EleveCourant(l_.Adresse1);
    if (Mappe(83)) E::ModifierAdresse2EleveCourant(l_.Adresse2);
    if (Mappe(84)) E::ModifierCodePostalEleveCourant(l_.CodePostal);
    if (Mappe(85)) E::ModifierVilleEleveCourant(VilleImportee(l_.Ville, 0));
  }

  // The class, then the options and the formation, read only with a class.
  void Classe(std::uint32_t eleve) {
    namespace R = WinRelationRessourceEleve;
    namespace M = WinRelationMatiereEleve;
    const std::uint32_t classe = ClasseImportee(l_.Classe, 0, true);
    if (classe == 0) return;
    // A student already in this class is not assigned to it again.
    if (R::ClasseDeLEleve(eleve) != classe)
      WinAffRelationRessourceEleve::AffecterEleveALaRessource(classe, eleve, R::GenreClasse, true);
    // One filled option is enough to replace the whole set; with all six empty, the student keeps
    // his present subjects.
    bool options = false;
    for (const std::string& o : l_.Options) options |= !o.empty();
    if (options) {
      // The numbers are gathered first and the relations removed afterwards, so that the list is
      // not altered while it is being walked.
      std::vector<std::uint32_t> anciennes;
      M::ParcourirMatieresDEleve(eleve, [&] {
        anciennes.push_back(WinMatiere::Unite().NumeroCourant());
        return false;
      });
      for (const std::uint32_t m : anciennes) M::SupprimerRelationMatiereEleve(m, eleve);
      for (std::size_t i = 0; i < l_.Options.size(); ++i) {
        if (l_.Options[i].empty()) continue;
        // The rank follows the column, not the count of filled cells: with only options 1 and 3
        // given, the subjects get ranks 1 and 3. A subject that comes back as 0 is skipped.
        if (const std::uint32_t m = MatiereImportee("", l_.Options[i], 0, true))
          M::CreerRelationMatiereEleve(m, eleve, static_cast<std::uint32_t>(i + 1));
      }
    }
    // Made current again, because the work on class and subjects may have moved the current
    // student. The student's present MEF is passed along with the text, where the reader passed 0.
    if (!l_.Formation.empty() && WinEleve::AllerAuEleve(eleve)) {
      const std::uint32_t present = WinEleve::Unite().Tampon()->MEF;
      WinEleve::ModifierMEFEleveCourant(MefDeFormation(l_.Formation, present));
    }
  }

  void Responsables(std::uint32_t eleve) {
    namespace RE = WinResponsablesEleve;
    // Starts at 0, which means no guardian for that slot.
    std::array<std::uint32_t, 2> r{};
    for (std::size_t k = 0; k < 2; ++k) {
      const TResponsableLu& lu = l_.Responsables[k];
      // A guardian without a name is skipped before his town and civility are looked up, so the
      // rest of his cells bring nothing into the model.
      if (Rogner(lu.Nom).empty()) continue;
      const std::uint32_t ville = VilleImportee(lu.Ville, 0);
      const std::uint32_t civilite = CiviliteImportee(lu.Civilite, 0);
      r[k] = ResponsableImporte(lu, civilite, ville, 0);
    }
    // A row that yields no guardian leaves the student's existing ones as they are.
    if (r[0] == 0 && r[1] == 0) return;
    // The student's guardians record is created only when he has none yet; if that fails too, the
    // links are given up.
    if (!RE::AllerAuxResponsablesDeLEleve(eleve) && !RE::CreerResponsablesEleve(eleve)) return;
    // Each slot is changed on its own: a row naming only the second guardian leaves the first and
    // his convocation untouched.
    if (r[0] != 0) {
      RE::ModifierResponsable1ResponsablesEleveCourant(r[0]);
      RE::ModifierResponsable1ConvoqueResponsablesEleveCourant(l_.Responsables[0].Convoque);
    }
    if (r[1] != 0) {
      RE::ModifierResponsable2ResponsablesEleveCourant(r[1]);
      RE::ModifierResponsable2ConvoqueResponsablesEleveCourant(l_.Responsables[1].Convoque);
    }
  }

  TLigneEleve l_;
  // Ids of the fields whose reader ran for the current row.
  std::set<int> mappes_;
};

}  // namespace

std::unique_ptr<TGenreImport> CreerImportEleves() { return std::make_unique<TImportEleves>(); }

void AjouterTextesEleves() { Traduction::AjouterTextes(TextesEleves); }

}  // namespace zem::WinImpor
