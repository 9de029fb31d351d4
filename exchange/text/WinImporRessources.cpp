// The rows of subjects, teachers, groups, classes and rooms (WinImpor.h).

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/text/WinImpor.h"
#include "exchange/text/WinImporLignes.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinInfosProfesseur.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"

namespace zem::WinImpor {

// Links a class or a part to a group. The first component is taken whatever its calendar; a later
// one is linked only if its calendar equals the group's. So an empty group accepts a class of
// calendar 2, and a class of another calendar than the group's is then passed over without a
// message or a return value.
void AjouterComposante(std::uint32_t groupe, std::uint8_t genre, std::uint32_t composante) {
  namespace R = WinRelationGroupeComposante;
  // Zero means no record. Callers pass on whatever number their lookups gave, so a row whose group
  // or component was neither found nor created ends here.
  if (groupe == 0 || composante == 0) return;
  if (R::NombreDeComposantesDuGroupe(groupe) == 0 ||
      R::CalendrierDeRessource(genre, composante) ==
          R::CalendrierDeRessource(R::GenreGroupe, groupe))
    R::CreerRelationGroupeComposante(groupe, composante, genre);
}

namespace {

// ---- Subjects

class TImportMatieres final : public TGenreImport {
 public:
  std::uint8_t Genre() const override { return TdMatieres; }
  // The members handed to Champ are the ones FinDeLigne reads. The first argument is the field's
  // number: it must stay the same as the one FinDeLigne gives to ChampAUneColonne.
  std::vector<TChampImport> Champs() override {
    return {Champ(2, "WinImporCODE", 7, code_, Texte(0, 6), MessagesTexte),
            Champ(3, "WinImporLIBELLEC", 31, libelle_, Texte(1, 30), MessagesTexte)};
  }
  void DebutImport(bool) override { Etat().ModeNumerotation = 0; }
  // The same object serves every row, so the values are emptied first; otherwise a row without a
  // code could take the code of the row before.
  void DebutDeLigne(bool) override {
    code_.clear();
    libelle_.clear();
  }
  // With lecture true the row is only checked; a subject is created when lecture is false and the
  // row has not been marked as ignored. A missing code is cut from the uppercased label:
  // "Mathematiques" gives "MATHEM".
  void FinDeLigne(bool lecture) override {
    if (libelle_.empty()) {
      IgnorerLigne(lecture, "FicImportErreurLigneIgnoreeMatiereVide");
      return;
    }
    // Without a column of codes, the code comes from the label; a column
    // of codes whose cell is empty gives the subject no code.
    if (code_.empty() && !ChampAUneColonne(2))
      code_ = Rogner(MajusculesAnsi(libelle_).substr(0, 6));
    if (!lecture && !Etat().Ignoree) CreerMatiereImportee(code_, libelle_);
  }
  void FinImport() override { Trier(TdMatieres); }
  std::vector<std::pair<std::int32_t, int>> MessageFin() const override {
    return {{Compte(CompteurMatieres), 1}};
  }

 private:
  std::string code_, libelle_;
};

// ---- Teachers

struct TLigneProfesseur {
  // Texts as read from the cells. Civilite, Statut, Grade, Diplome and the like are still words
  // here; those that name a record become record numbers in Importer and ImporterDetails.
  std::string Nom, Prenom, Abrev, Civilite, Statut, EMail, NomJeuneFille, Adresse, CodePostal,
      Ville, Tel1, Tel2, LieuNaissance, Insee, ModaliteAffectation, ModaliteService, Grade,
      Diplome, Fonction, NatureSupport;
  std::int32_t Quotite = 0, NoteInspection = 0, Echelon = 0;
  // A maximum of 0 stands for no value: Importer does not write it.
  TMaxima Maxima;
  TDisciplineLue Discipline, DisciplineRecrutement;
  // Importer copies this into a new teacher, but on an existing one it writes only true: a cell
  // saying no leaves the stored agreement as it is.
  bool AccepteSMS = false;
  TDateTime DateNaissance = 0, DateAffectation = 0, DateInspection = 0, DateGrade = 0,
            DateEntreeEchelon = 0;
  // 0 principal, 1 secondary, 2 frozen.
  std::uint8_t Support = 0;
};

// The fields of the teachers' details.
constexpr int ChampsDetails[] = {21, 22, 23, 24, 25, 26, 30, 31, 32, 33, 34, 36, 37, 38, 41, 42, 43};

// Reads one teacher per row into l_, starting from the defaults of a new record. FinDeLigne then
// hands the row to Importer, which creates or updates the teacher, and ImporterDetails, which
// fills the separate details record. Field numbers tie the steps together: Champs declares them,
// and Donne asks by the same number whether the row gives that field.
class TImportProfesseurs final : public TGenreImport {
 public:
  std::uint8_t Genre() const override { return TdProfesseurs; }
  std::vector<TChampImport> Champs() override {
    TLigneProfesseur& l = l_;
    // The title must already exist: a text that matches no known label turns the code into
    // CodeMalForme, whatever LireTexte answered. An empty text keeps the code of LireTexte.
    const auto civilite = [](std::string_view t, std::string& v) {
      int code = LireTexte(t, true, 0, v, 5);
      if (!v.empty() && !WinCivilite::AllerALaCiviliteDeLibelle(v)) code = CodeMalForme;
      return code;
    };
    // The common reader of resource names also yields a form, a class and a partition; a teacher
    // has no use for them, so only the tightened name is kept.
    const auto nom = [](std::string_view t, std::string& v) {
      TNomLu n;
      const int code = LireNomRessource(t, 0, n.Nom, n.Forme, n.Classe, n.Partition);
      v = NomResserre(n.Nom);
      return code;
    };
    // The settings of the run (DebutImport): read at every cell, they
    // would cost more than the cell's own reading.
    const TReglagesLecture& reglages = reglages_;
    // The capture refers to the member reglages_, not to the local name, so it stays valid after
    // Champs returns, for as long as this object lives. The lambda sees the settings as they are
    // when a cell is read.
    const auto apport = [&reglages](std::string_view t, std::int32_t& v) {
      return LireDuree(t, 0, 0, v, 5940, reglages);
    };
    const auto ouiNon = [](std::string_view t, bool& v) {
      return LireMotCle(t, OuiNonOui, OuiNonNon, v);
    };
    // Never refuses a cell. "P" or "Principal" gives 0, "S" or "Secondaire" gives 1, and any other
    // text, an empty one or a lowercase "p" included, gives 2.
    const auto support = [](std::string_view t, std::uint8_t& v) {
      const std::string s = Rogner(t);
      v = (s == "P" || s == "Principal") ? 0 : (s == "S" || s == "Secondaire") ? 1 : 2;
      return CodeAccepte;
    };
    // The numbers are used again in Importer, ImporterDetails and ChampsDetails. Renumbering a
    // field here without changing it there would make Donne ask about another column.
    return {
        Champ(5, "WinImportCivil", 6, l.Civilite, civilite, MessagesTexteNommant),
        Champ(6, "WinImporNOMC", 31, l.Nom, nom),
        Champ(7, "WinImporPrenomC", 17, l.Prenom, Texte(0, 16), MessagesTexte),
        Champ(8, "WinImportApport", 8, l.Quotite, apport, MessagesApport),
        Champ(14, "WinImporDISCIPLI", 9, l.Discipline, Discipline(), MessagesTropLong),
        Champ(15, "WinImporMH", 6, l.Maxima, Maxima(reglages_), MessagesMaxima),
        Champ(16, "WinImportStatut", 13, l.Statut, Texte(0, 50), MessagesTexte),
        Champ(18, "WinImportAbreviation", 5, l.Abrev, Texte(0, 5), MessagesTexte),
        Champ(19, "WinImportEMail", 60, l.EMail, Texte(0, 60), MessagesTexte),
        Champ(20, "WinImportAccepteSMS", 1, l.AccepteSMS, ouiNon, MessagesMalForme),
        Champ(21, "WinImportExportNomJeuneFille", 30, l.NomJeuneFille, Texte(0, 30),
              MessagesTexte),
        Champ(22, "WinImportExportAdresseC", 60, l.Adresse, Texte(0, 60), MessagesTexte),
        Champ(23, "WinImportExportCodePostalC", 5, l.CodePostal, Texte(0, 5), MessagesTexte),
        Champ(24, "WinImportExportVille", 30, l.Ville, Texte(0, 30), MessagesTexte),
        Champ(25, "WinImportExportTel1", 20, l.Tel1, Telephone(), MessagesTelephone),
        Champ(26, "WinImportExportTel2", 20, l.Tel2, Telephone(), MessagesTelephone),
        Champ(27, "WinImportExportDateNaisEleve", 10, l.DateNaissance, DateAuPlusAujourdhui(),
              MessagesLimites),
        Champ(28, "WinImportExportLieuNaisEleve", 30, l.LieuNaissance, Texte(0, 30),
              MessagesTexte),
        Champ(29, "WinImportExportNumeroINSEE", 13, l.Insee, Texte(0, 13), MessagesTexte),
        Champ(30, "WinImportExportDisciplineRecrut", 9, l.DisciplineRecrutement, Discipline(),
              MessagesTropLong),
        Champ(31, "WinImportExportDateAffectation", 10, l.DateAffectation, DateAuPlusAujourdhui(),
              MessagesLimites),
        Champ(32, "WinImportExportModaliteAffectation", 25, l.ModaliteAffectation, Texte(0, 25),
              MessagesTexte),
        Champ(33, "WinImportExportModaliteService", 25, l.ModaliteService, Texte(0, 25),
              MessagesTexte),
        Champ(34, "WinImportExportDateInspection", 10, l.DateInspection, DateAuPlusAujourdhui(),
              MessagesLimites),
        Champ(35, "WinImportExportNoteInspection", 2, l.NoteInspection, Entier(0, 99),
              MessagesLimites),
        Champ(36, "WinImportExportGradeC", 25, l.Grade, Texte(0, 25), MessagesTexte),
        Champ(37, "WinImportExportDateGradeC", 10, l.DateGrade, DateAuPlusAujourdhui(),
              MessagesLimites),
        Champ(38, "WinImportExportEchelonGrade", 2, l.Echelon, Entier(0, 11), MessagesLimites),
        Champ(39, "WinImportExportDateEntreeEchelonC", 10, l.DateEntreeEchelon,
              DateAuPlusAujourdhui(), MessagesLimites),
        Champ(40, "WinImportExportProfesseurDiplomeC", 60, l.Diplome, Texte(0, 60),
              MessagesTexte),
        Champ(41, "WinImportExportProfesseurFonction", 25, l.Fonction, Texte(0, 25),
              MessagesTexte),
        Champ(42, "WinImportExportProfesseurSupport", 10, l.Support, support),
        Champ(43, "WinImportExportProfesseurNatureSupport", 25, l.NatureSupport, Texte(0, 25),
              MessagesTexte),
    };
  }
  void DebutImport(bool) override {
    Etat().ModeNumerotation = 0;
    // Filled once, before the rows, because the readers of durations and maxima declared in Champs
    // work from this copy.
    LireReglagesBaseCourante(reglages_);
  }
  void DebutDeLigne(bool) override {
    VerifierReglagesDuParcours(reglages_);
    // Every value from a new teacher's defaults, the support too.
    TProfesseur p{};
    // Initialiser sets the default values of a record, so a field the row does not give reaches a
    // new teacher with the program's default rather than with zero.
    WinProfesseur::Unite().Initialiser(&p);
    // The whole row is replaced before the defaults are copied, so no date, text or flag of the
    // previous teacher survives.
    l_ = TLigneProfesseur{};
    l_.Nom = p.Nom.str();
    l_.Prenom = p.Prenom.str();
    l_.Abrev = p.Abrev.str();
    l_.Quotite = p.QuotiteService;
    l_.Maxima = {p.MaxHeuresParJour, p.MaxHeuresMatin, p.MaxHeuresApresMidi};
  }
  // A row without a name is ignored in both passes. Importer, the step that writes, is reached
  // only when lecture is false and the row is not ignored.
  void FinDeLigne(bool lecture) override {
    if (l_.Nom.empty()) {
      IgnorerLigne(lecture, "FicImportNomRessourceVide");
      return;
    }
    if (lecture || Etat().Ignoree) return;
    Importer();
  }
  void FinImport() override { Trier(TdProfesseurs); }
  std::vector<std::pair<std::int32_t, int>> MessageFin() const override {
    return {{Compte(CompteurProfesseurs), 2},   {Compte(CompteurDisciplines), 3},
            {Compte(CompteurStatuts), 27},      {Compte(CompteurGrades), 29},
            {Compte(CompteurModalitesAffectation), 30}, {Compte(CompteurModalitesService), 31},
            {Compte(CompteurFonctions), 32},    {Compte(CompteurNaturesSupport), 33}};
  }

 private:
  // Tries to create the teacher first and, when that is refused, looks for one of the same name
  // and first name. A new teacher takes all the fields of the row at once; an existing one is
  // changed field by field, guarded by Donne. Maxima and details follow the same path for both.
  void Importer() {
    namespace P = WinProfesseur;
    TProfesseur defaut{};
    P::Unite().Initialiser(&defaut);
    // Creation and search use these same shortened texts. If only one of them were cut, a name of
    // 35 characters would be stored with 30 and not be found again on the next import.
    const std::string nom = l_.Nom.substr(0, 30), prenom = NomResserre(l_.Prenom).substr(0, 16);
    // Title, status and discipline are resolved to numbers before Creer, so that its callback only
    // has to copy values. The default number is given as the second choice for each.
    const std::uint32_t civilite = CiviliteImportee(l_.Civilite, defaut.Civilite);
    const std::uint32_t statut = StatutImporte(l_.Statut, defaut.Statut);
    const std::uint32_t discipline =
        DisciplineImportee(l_.Discipline.Code, l_.Discipline.Libelle, defaut.Discipline);
    // The callback receives the record untyped and fills it in place. The maxima are not set here;
    // they go through their own modifiers below.
    const bool cree = P::Unite().Creer([&](void* a) {
      TProfesseur& p = *static_cast<TProfesseur*>(a);
      p.Nom = nom;
      p.Prenom = prenom;
      p.Abrev = l_.Abrev;
      p.Civilite = civilite;
      p.QuotiteService = l_.Quotite;
      p.Statut = statut;
      p.Discipline = discipline;
      p.EMail = l_.EMail;
      p.AccepteSMS = l_.AccepteSMS;
      p.DateEntreeEchelon = l_.DateEntreeEchelon;
      p.Diplome = l_.Diplome;
      p.NoteInspection = l_.NoteInspection;
      p.DateNaissance = l_.DateNaissance;
      p.LieuNaissance = l_.LieuNaissance;
      p.NumeroInsee = l_.Insee;
    });
    // Stays 0 when the teacher could be neither created nor found, and the row then stops before
    // the maxima and the details.
    std::uint32_t professeur = 0;
    if (cree) {
      professeur = P::Unite().NumeroCourant();
      Compter(CompteurProfesseurs);
      RessourceCreee(0);
    } else if (P::AllerAuProfesseurDeNom(nom, prenom)) {
      professeur = P::Unite().NumeroCourant();
      // An existing teacher takes what the row gives, and keeps the rest.
      if (Donne(18)) P::ModifierAbrevProfesseurCourant(l_.Abrev);
      if (Donne(5)) P::ModifierCiviliteProfesseurCourant(civilite);
      // Zero counts as no value here: a teacher with a stored service keeps it even if the cell
      // reads as 0. The inspection mark further down follows the same rule.
      if (Donne(8) && l_.Quotite != 0) P::ModifierQuotiteServiceProfesseurCourant(l_.Quotite);
      if (Donne(16)) P::ModifierStatutProfesseurCourant(statut);
      if (Donne(14)) P::ModifierDisciplineProfesseurCourant(discipline);
      if (Donne(19)) P::ModifierEMailProfesseurCourant(l_.EMail);
      if (Donne(20) && l_.AccepteSMS) P::ModifierAccepteSMSProfesseurCourant(true);
      if (Donne(39)) P::ModifierDateEntreeEchelonProfesseurCourant(l_.DateEntreeEchelon);
      if (Donne(40)) P::ModifierDiplomeProfesseurCourant(l_.Diplome);
      if (Donne(35) && l_.NoteInspection != 0)
        P::ModifierNoteInspectionProfesseurCourant(l_.NoteInspection);
      if (Donne(27)) P::ModifierDateNaissanceProfesseurCourant(l_.DateNaissance);
      if (Donne(28)) P::ModifierLieuNaissanceProfesseurCourant(l_.LieuNaissance);
      if (Donne(29)) P::ModifierNumeroInseeProfesseurCourant(l_.Insee);
    }
    if (professeur == 0) return;
    // Applies to new and existing teachers alike. The test on Donne matters because l_.Maxima
    // starts with the defaults, which would otherwise overwrite the limits of an existing teacher.
    if (Donne(15)) {
      // The day first: it lowers the others that exceed it.
      if (l_.Maxima.Jour != 0) P::ModifierMaxHeuresParJourProfesseur(professeur, l_.Maxima.Jour);
      if (l_.Maxima.Matin != 0) P::ModifierMaxHeuresMatinProfesseur(professeur, l_.Maxima.Matin);
      if (l_.Maxima.ApresMidi != 0)
        P::ModifierMaxHeuresApresMidiProfesseur(professeur, l_.Maxima.ApresMidi);
    }
    ImporterDetails(professeur);
  }

  // Fills the record of details attached to the teacher. It works in two steps: first all the
  // records the row names are resolved to numbers, then the details are made current again and
  // changed.
  void ImporterDetails(std::uint32_t professeur) {
    namespace I = WinInfosProfesseur;
    // With none of the detail fields given, the function leaves before the details record is even
    // accessed. A new field written below must also be added to ChampsDetails, or a row giving
    // only that field would be skipped.
    if (std::none_of(std::begin(ChampsDetails), std::end(ChampsDetails),
                     [&](int id) { return Donne(id); }))
      return;
    // AccederInfosProfesseurCourant works on the current teacher, so the teacher has to be made
    // current first; the order of the two tests cannot be swapped.
    if (!WinProfesseur::AllerAuProfesseur(professeur) || !I::AccederInfosProfesseurCourant())
      return;
    // A copy, not a pointer into the buffer: the comparisons below need the values as they were
    // before the first change.
    const TInfosProfesseur avant = *I::Unite().Tampon();
    const std::uint32_t infos = I::Unite().NumeroCourant();
    // The records the row names, found or created, before the details are
    // changed.
    const std::uint32_t grade = Donne(36) ? GradeImporte(l_.Grade, avant.Grade) : avant.Grade;
    // A field that is not given keeps the stored number, so the comparison made further down finds
    // no difference and nothing is written.
    const std::uint32_t discipline =
        Donne(30) ? DisciplineImportee(l_.DisciplineRecrutement.Code,
                                       l_.DisciplineRecrutement.Libelle, avant.Discipline)
                  : avant.Discipline;
    const std::uint32_t affectation =
        Donne(32) ? ModaliteAffectationImportee(l_.ModaliteAffectation, avant.ModaliteAffectation)
                  : avant.ModaliteAffectation;
    const std::uint32_t service =
        Donne(33) ? ModaliteServiceImportee(l_.ModaliteService, avant.ModaliteService)
                  : avant.ModaliteService;
    const std::uint32_t fonction =
        Donne(41) ? FonctionImportee(l_.Fonction, avant.FonctionProf) : avant.FonctionProf;
    const std::uint32_t nature =
        Donne(43) ? NatureSupportImportee(l_.NatureSupport, avant.NatureSupport)
                  : avant.NatureSupport;
    // The modifiers below act on the current details record. It is selected again by its number,
    // since the lookups above go through other records in between.
    if (!I::AllerAuInfosProfesseur(infos)) return;
    if (Donne(21)) I::ModifierNomJeuneFilleInfosProfesseurCourant(l_.NomJeuneFille);
    if (Donne(22)) I::ModifierAdresseInfosProfesseurCourant(l_.Adresse);
    if (Donne(23)) I::ModifierCodePostalInfosProfesseurCourant(l_.CodePostal);
    if (Donne(24)) I::ModifierVilleInfosProfesseurCourant(l_.Ville);
    if (Donne(25)) I::ModifierNumeroTel1InfosProfesseurCourant(l_.Tel1);
    if (Donne(26)) I::ModifierNumeroTel2InfosProfesseurCourant(l_.Tel2);
    // Fields that point to a record are written only when the number changes. The texts and dates
    // are written whenever the row gives them.
    if (grade != avant.Grade) I::ModifierGradeInfosProfesseurCourant(grade);
    if (Donne(38) && l_.Echelon != 0) I::ModifierEchelonGradeInfosProfesseurCourant(l_.Echelon);
    if (Donne(37)) I::ModifierDateGradeInfosProfesseurCourant(l_.DateGrade);
    if (Donne(31)) I::ModifierDateAffectationInfosProfesseurCourant(l_.DateAffectation);
    if (Donne(34)) I::ModifierDateInspectionInfosProfesseurCourant(l_.DateInspection);
    if (discipline != avant.Discipline) I::ModifierDisciplineInfosProfesseurCourant(discipline);
    if (affectation != avant.ModaliteAffectation)
      I::ModifierModaliteAffectationInfosProfesseurCourant(affectation);
    if (service != avant.ModaliteService) I::ModifierModaliteServiceInfosProfesseurCourant(service);
    if (fonction != avant.FonctionProf) I::ModifierFonctionProfInfosProfesseurCourant(fonction);
    if (nature != avant.NatureSupport) I::ModifierNatureSupportInfosProfesseurCourant(nature);
    // Donne is needed besides the comparison because l_.Support starts at 0. With a stored support
    // of 2 and no such column, 0 differs from 2 and the frozen support would become principal.
    if (Donne(42) && l_.Support != avant.Support) I::ModifierSupportInfosProfesseurCourant(l_.Support);
  }

  TLigneProfesseur l_;
  TReglagesLecture reglages_;  // those of the run
};

// ---- Groups and classes: rows numbered N (the record) and N.M (its parts)


class TImportGroupes final : public TGenreImport {
 public:
  std::uint8_t Genre() const override { return TdGroupes; }
  std::vector<TChampImport> Champs() override {
    return {ChampNumero(44), Champ(45, "WinImporNOM", 17, nom_, NomRessource(2)),
            Champ(46, "WinImportEffectif", 8, effectif_, Entier(0, 999), MessagesEffectif),
            Champ(47, "WinImportNiveau", 8, niveau_, Niveau(), MessagesTexteNommant)};
  }
  void DebutImport(bool) override {
    Etat().ModeNumerotation = 0;
    // No group yet: a dotted row that comes before any group row finds 0, and AjouterComposante
    // then links nothing.
    groupe_ = 0;
  }
  // Clears the values of the row but not groupe_, which has to last from a row N to the rows N.M
  // that follow it.
  void DebutDeLigne(bool) override {
    Etat().ModeNumerotation = 2;
    nom_ = TNomLu{};
    effectif_ = 0;
    niveau_.clear();
  }
  // A row N creates or finds a group and remembers it in groupe_; a row N.M adds a class or a part
  // to it. For example, row 3 sets the group, then 3.1 naming a class and 3.2 naming a part of a
  // class each become one of its components.
  void FinDeLigne(bool lecture) override {
    const bool pointe = Etat().Pointe;
    if (nom_.Nom.empty()) {
      IgnorerLigne(lecture, "FicImportNomRessourceVide");
      return;
    }
    // The form of the name must suit the kind of row: a dotted row cannot carry a name in braces,
    // and a group row cannot carry a class, partition and part.
    if ((pointe && nom_.Forme == FormeAccolades) ||
        (!pointe && nom_.Forme == FormeClassePartitionPartie)) {
      IgnorerLigne(lecture, "FicImportGenreRessourceEtNumeroLigneIncompatible");
      return;
    }
    if (lecture || Etat().Ignoree) return;
    if (!pointe) {
      // A group of that name already there takes the rows that follow it,
      // itself left as it is.
      groupe_ = 0;
      if (WinGroupe::CreerGroupe(nom_.Nom)) {
        groupe_ = WinGroupe::Unite().NumeroCourant();
        Compter(CompteurGroupes);
        RessourceCreee(1);
        // Size and level are set only in this branch, on a group just created. A size of 0 or a
        // level that gives no number is not written.
        if (effectif_ != 0) WinGroupe::ModifierEffectifGroupe(groupe_, effectif_);
        if (const std::uint32_t n = NiveauImporte(niveau_, 0))
          WinGroupe::ModifierNiveauGroupe(groupe_, n);
      } else if (WinGroupe::AllerAuGroupeDeNom(nom_.Nom)) {
        groupe_ = WinGroupe::Unite().NumeroCourant();
      }
    } else if (nom_.Forme == FormeClassePartitionPartie) {
      // Each step needs the number found by the one before: the class, then the partition within
      // it, then the part within both. If the part comes out as 0, AjouterComposante drops it.
      const std::uint32_t classe = ClasseImportee(nom_.Classe, 0, true);
      const std::uint32_t partition = PartitionImportee(nom_.Partition, classe, 0);
      const std::uint32_t partie = PartieImportee(nom_.Nom, classe, partition, 0);
      AjouterComposante(groupe_, WinRelationGroupeComposante::GenrePartie, partie);
    } else {
      AjouterComposante(groupe_, WinRelationGroupeComposante::GenreClasse,
                        ClasseImportee(nom_.Nom, 0, true));
    }
  }
  void FinImport() override { Trier(TdGroupes); }
  std::vector<std::pair<std::int32_t, int>> MessageFin() const override {
    return {{Compte(CompteurGroupes), 4},
            {Compte(CompteurClasses), 5},
            {Compte(CompteurPartitions), 6},
            {Compte(CompteurParties), 7}};
  }

 private:
  TNomLu nom_;
  std::int32_t effectif_ = 0;
  std::string niveau_;
  // Shared between rows: a row N sets it, the rows N.M read it. It is 0 when the group was neither
  // created nor found.
  std::uint32_t groupe_ = 0;
};

// Imports classes from rows N and their parts from rows N.M. Field values are gathered per row,
// while classe_ carries the class from its own row to the dotted rows after it. The attributes of
// a row, such as size, level, maxima and main teachers, are applied only to a class that this row
// has just created.
class TImportClasses final : public TGenreImport {
 public:
  std::uint8_t Genre() const override { return TdClasses; }
  std::vector<TChampImport> Champs() override {
    // The settings of the run (DebutImport): read at every cell, they
    // would cost more than the cell's own reading.
    const TReglagesLecture& reglages = reglages_;
    // Reads two names from one cell, the main teacher and the second one, into the two halves of
    // the pair. As with the teachers' durations, the capture refers to the member reglages_ and
    // needs this object to stay alive.
    const auto principaux = [&reglages](std::string_view t,
                                        std::pair<std::string, std::string>& v) {
      return LireProfsPrincipaux(t, v.first, v.second, reglages);
    };
    return {ChampNumero(49),
            Champ(50, "WinImporNOM", 17, nom_, NomRessource(3)),
            Champ(51, "WinImportEffectif", 8, effectif_, Entier(0, 999), MessagesEffectif),
            Champ(52, "WinImporNIVEAU", 8, niveau_, Niveau(), MessagesTexteNommant),
            Champ(53, "WinImporMH", 6, maxima_, Maxima(reglages_), MessagesMaxima),
            Champ(55, "WinImporPRINCIPAL", 31, principaux_, principaux, MessagesPrincipaux)};
  }
  void DebutImport(bool) override {
    Etat().ModeNumerotation = 0;
    classe_ = 0;
    LireReglagesBaseCourante(reglages_);
  }
  void DebutDeLigne(bool) override {
    VerifierReglagesDuParcours(reglages_);
    Etat().ModeNumerotation = 2;
    TClasse c{};
    WinClasse::Unite().Initialiser(&c);
    nom_ = TNomLu{};
    // Size and maxima start from the defaults of a new class, so a file without these columns
    // still gives them values. The level is a name here and simply starts empty.
    effectif_ = c.Effectif;
    niveau_.clear();
    maxima_ = {static_cast<std::int32_t>(c.MaxHeuresParJour),
               static_cast<std::int32_t>(c.MaxHeuresMatin),
               static_cast<std::int32_t>(c.MaxHeuresApresMidi)};
    principaux_ = {};
  }
  void FinDeLigne(bool lecture) override {
    const bool pointe = Etat().Pointe;
    if (nom_.Nom.empty()) {
      IgnorerLigne(lecture, "FicImportNomRessourceVide");
      return;
    }
    // A row N accepts only a simple name. A row N.M accepts a simple name, taken as a part of the
    // class of row N, or a full class, partition and part.
    if (pointe ? nom_.Forme != FormeSimple && nom_.Forme != FormeClassePartitionPartie
               : nom_.Forme != FormeSimple) {
      IgnorerLigne(lecture, "FicImportGenreRessourceEtNumeroLigneIncompatible");
      return;
    }
    if (lecture || Etat().Ignoree) return;
    if (pointe) {
      // Starts from the class of the last row N. A full name replaces it for this row only:
      // classe_ itself is untouched, so the next dotted row with a simple name still goes to the
      // class of row N.
      std::uint32_t classe = classe_, partition = 0;
      if (nom_.Forme == FormeClassePartitionPartie) {
        classe = ClasseImportee(nom_.Classe, 0, true);
        partition = PartitionImportee(nom_.Partition, classe, 0);
      } else {
        // A part given by its name alone needs a partition to belong to, and goes into the one
        // called "DEFAUT" of that class.
        partition = PartitionImportee("DEFAUT", classe, 0);
      }
      // A class or partition of 0 means an earlier step gave no record, and no part is then
      // created.
      if (classe != 0 && partition != 0) PartieImportee(nom_.Nom, classe, partition, 0);
      return;
    }
    // A class of that name already there takes the rows that follow it,
    // itself left as it is.
    classe_ = CreerClasseImportee(nom_.Nom);
    // Zero means that no class was created. The name is then searched for, and the return below
    // keeps the attributes of the row away from the class that was found.
    if (classe_ == 0) {
      classe_ = WinClasse::AllerALaClasseDeNom(nom_.Nom) ? WinClasse::Unite().NumeroCourant() : 0;
      return;
    }
    namespace C = WinClasse;
    if (effectif_ != 0) C::ModifierEffectifClasse(classe_, effectif_);
    if (const std::uint32_t n = NiveauImporte(niveau_, 0)) C::ModifierNiveauClasse(classe_, n, false);
    // A maximum of 0 is not written and leaves what the new class already holds. The tests come
    // before the casts to unsigned.
    if (maxima_.Jour != 0)
      C::ModifierMaxHeuresParJourClasse(classe_, static_cast<std::uint32_t>(maxima_.Jour));
    if (maxima_.Matin != 0)
      C::ModifierMaxHeuresMatinClasse(classe_, static_cast<std::uint32_t>(maxima_.Matin));
    if (maxima_.ApresMidi != 0)
      C::ModifierMaxHeuresApresMidiClasse(classe_, static_cast<std::uint32_t>(maxima_.ApresMidi));
    if (!principaux_.first.empty()) {
      // The class's present main teacher is passed along with the name, as the number to fall back
      // on.
      const std::uint32_t p = ProfesseurImporte(principaux_.first, C::Unite().Valeur(classe_, &TClasse::ProfPrincipal),
                                                true);
      C::ModifierProfPrincipalClasse(classe_, p);
    }
    if (!principaux_.second.empty()) {
      const std::uint32_t p = ProfesseurImporte(principaux_.second,
                                                C::Unite().Valeur(classe_, &TClasse::ProfPrincipal2), true);
      C::ModifierProfPrincipal2Classe(classe_, p);
    }
    // Resolving the main teachers and setting values goes through other calls, so the new class is
    // made current again before leaving.
    C::AllerALaClasse(classe_);
  }
  void FinImport() override { Trier(TdClasses); }
  std::vector<std::pair<std::int32_t, int>> MessageFin() const override {
    return {{Compte(CompteurClasses), 8},
            {Compte(CompteurProfesseurs), 9},
            {Compte(CompteurPartitions), 6},
            {Compte(CompteurParties), 7}};
  }

 private:
  TNomLu nom_;
  std::int32_t effectif_ = 0;
  std::string niveau_;
  TMaxima maxima_;
  std::pair<std::string, std::string> principaux_;
  TReglagesLecture reglages_;  // those of the run
  // The class to which dotted rows with a simple name belong. It lasts across rows, which is why
  // DebutImport resets it and DebutDeLigne does not.
  std::uint32_t classe_ = 0;
};

// ---- Rooms

class TImportSalles final : public TGenreImport {
 public:
  std::uint8_t Genre() const override { return TdSalles; }
  std::vector<TChampImport> Champs() override {
    return {Champ(57, "WinImporNOM", 16, nom_, NomRessource(4)),
            Champ(58, "WinImportCapacite", 8, capacite_, Entier(0, 999), MessagesEffectif),
            Champ(59, "WinImportNbSalles", 7, nombre_, Entier(1, 99), MessagesNombreSalles),
            Champ(61, "WinImporInfos", 41, infos_, Texte(0, 40))};
  }
  void DebutImport(bool) override {
    Etat().ModeNumerotation = 0;
    infos_.clear();
  }
  // Takes the defaults of a new room, so that missing columns leave its usual capacity, number of
  // rooms and notes.
  void DebutDeLigne(bool) override {
    TSalle s{};
    WinSalle::Unite().Initialiser(&s);
    nom_ = TNomLu{};
    capacite_ = s.Capacite;
    nombre_ = s.NombreDOccurences;
    infos_ = s.Infos.str();
  }
  // Rooms have no dotted rows: each row stands alone. The values are applied only after CreerSalle
  // succeeds, so importing the same file again does not change rooms that exist.
  void FinDeLigne(bool lecture) override {
    if (nom_.Nom.empty()) {
      IgnorerLigne(lecture, "FicImportNomRessourceVide");
      return;
    }
    if (lecture || Etat().Ignoree) return;
    // A room of that name already there is left as it is.
    if (!WinSalle::CreerSalle(nom_.Nom)) return;
    // The number is kept because the modifiers below take it as an argument, and the last call
    // uses it to make the room current again.
    const std::uint32_t salle = WinSalle::Unite().NumeroCourant();
    Compter(CompteurSalles);
    RessourceCreee(4);
    if (capacite_ != 0) WinSalle::ModifierCapaciteSalle(salle, capacite_);
    // Compared with the stored value rather than with 0, since the field accepts 1 to 99 and has
    // no value that means none.
    if (nombre_ != WinSalle::Unite().Valeur(salle, &TSalle::NombreDOccurences))
      WinSalle::ModifierNombreDOccurencesSalle(salle, nombre_);
    if (!infos_.empty()) WinSalle::ModifierInfosSalle(salle, infos_);
    WinSalle::AllerALaSalle(salle);
  }
  void FinImport() override { Trier(TdSalles); }
  std::vector<std::pair<std::int32_t, int>> MessageFin() const override {
    return {{Compte(CompteurSalles), 10}};
  }

 private:
  TNomLu nom_;
  std::int32_t capacite_ = 0;
  std::int32_t nombre_ = 1;
  std::string infos_;
};

}  // namespace

// Gives the importer for one kind of resource, owned by the caller. An unknown kind gives a null
// pointer, which the caller has to test before use.
std::unique_ptr<TGenreImport> CreerGenreImport(std::uint8_t genre) {
  // The mask drops the top bit, so a kind and the same kind plus 128 get the same importer: 0x85
  // is treated as 0x05.
  switch (genre & 0x7F) {
    case TdMatieres: return std::make_unique<TImportMatieres>();
    case TdProfesseurs: return std::make_unique<TImportProfesseurs>();
    case TdGroupes: return std::make_unique<TImportGroupes>();
    case TdClasses: return std::make_unique<TImportClasses>();
    case TdSalles: return std::make_unique<TImportSalles>();
    case TdCours: return CreerImportCours();
    case TdEleves: return CreerImportEleves();
    case TdMefs: return CreerImportMefs();
    default: return nullptr;
  }
}

// Gathers the texts of courses, pupils and Mefs, the three kinds whose importers are created by
// functions of their own in CreerGenreImport.
void AjouterTextesDesLignes() {
  AjouterTextesCours();
  AjouterTextesEleves();
  AjouterTextesMefs();
}

}  // namespace zem::WinImpor
