/*
 * Supplies the values and menu entries of the merge fields from static tables, where each row ties
 * a tag, a caption, the modes it exists in and a reader function. A set builds groups for one
 * recipient genre, category and mode; a group turns its rows for that mode into items, and an item
 * finds its row again by name when asked for its value. Apart from the replacements, the readers
 * use whichever records are current in the model units, so those must be positioned first. Texts
 * must be registered before a set is made, because tags and titles are translated during building.
 */
#include "publish/letters/WinCourrierRubriquesZEM.h"

#include <algorithm>
#include <iterator>

#include "framework/Crochets.h"
#include "framework/DateHeure.h"
#include "framework/Format.h"
#include "framework/Regional.h"
#include "framework/Traduction.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinPresidentConseil.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinResponsable.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDuree.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinInfosProfesseur.h"
#include "model/resources/WinProfesseur.h"
#include "publish/letters/WinInfosPublipostage.h"

namespace zem {

// One field of a group: its name key (or fixed name), its caption key, the
// modes it exists in (bit 0 letter, bit 1 SMS), where its menu entry goes
// and how its value is read.
struct TDefinitionRubrique {
  // The place is fixed per row, but its effect depends on the recipient's genre and is settled
  // when the group is built.
  enum TPlace : std::uint8_t {
    Menu,
    Coordonnees,  // the "coordinates" submenu, unless the recipient is a student
    BlocAdresse,  // the address block, at the end of the menu
    BlocAdresseEleve,  // the same, only in a student's letter
  };
  const char* Nom;  // the key's end, or the fixed name of an address block
  // Always a key's end, also for an address block: only the block's name is fixed, its caption is
  // translated like the others.
  const char* Libelle;
  // Tested with 1 << mode: mode 0 looks at bit 0 (value 1), mode 1 at bit 1 (value 2), so 3 puts
  // the row in both.
  std::uint8_t Modes;
  TPlace Place;
  // A plain function pointer, which keeps the tables static; readers that need a parameter, such
  // as a label mode or a getter, are therefore templates with one instance per row. The item is
  // passed for the recipient it carries during a replacement.
  std::string (*Valeur)(TRubriqueItem& item);
};

namespace {

constexpr const char* Prefixe = "RubriqueCourrierZEM";
constexpr std::uint8_t Lettre = 1, SMS = 2, Tous = 3;
using D = TDefinitionRubrique;

// For example Cle("BaliseDate") gives "RubriqueCourrierZEMBaliseDate", whose text "DateDuJour"
// makes the tag «DateDuJour». The ends used in the tables must match the keys of TextesRubriques
// exactly.
std::string Cle(const char* fin) { return std::string(Prefixe) + fin; }
// The one rule for a row's field name, shared by the group's constructor and by Valeur: both must
// go through it, or an item would no longer find its row. Address blocks keep their fixed name in
// every language.
std::string NomDe(const D& d) {
  return d.Place == D::BlocAdresse || d.Place == D::BlocAdresseEleve ? std::string(d.Nom)
                                                                     : Traduction::Traduire(Cle(d.Nom));
}
// Value of the address block rows: choosing one inserts several other tags, so the block itself
// has no text of its own.
std::string Rien(TRubriqueItem&) { return {}; }

// Follows the user's regional short format, unlike the council's date, which has a fixed one.
std::string DateCourte(TDateTime date) { return FormatDateTime(Regional().FormatDateCourt, date); }

// ---- Generic fields

std::string Aujourdhui(TRubriqueItem&) { return DateCourte(Date()); }

// The years of the first and last day of the school year: a year from September 2024 to July 2025
// gives "2024-2025". Month and day are decoded only because DecodeDate asks for them.
std::string Annee(TRubriqueItem&) {
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  int a1 = 0, a2 = 0, m = 0, j = 0;
  DecodeDate(infos.DateDebutAnnee, a1, m, j);
  DecodeDate(infos.DateFinAnnee, a2, m, j);
  return Format("%d-%d", a1, a2);
}

// Genre and name of the main establishment, separated by a space; empty when that establishment
// does not exist.
std::string Etablissement(TRubriqueItem&) {
  const std::uint32_t e = WinEtablissement::NumeroEtablissementPrincipal();
  if (!WinEtablissement::ExisteEtablissement(e)) return {};
  return Format("%s %s", WinEtablissement::LibelleGenreDeLEtablissement(e),
                WinEtablissement::NomEtablissement(e));
}

std::string VilleEtablissement(TRubriqueItem&) {
  const std::uint32_t e = WinEtablissement::NumeroEtablissementPrincipal();
  return WinEtablissement::ExisteEtablissement(e) ? WinEtablissement::VilleEtablissement(e)
                                                  : std::string();
}

// ---- Teachers: the teacher and its details record made current.

bool ProfesseurCourant() {
  // Every teacher reader passes this check first, so that a letter without a current teacher gets
  // empty values instead of a read on a missing record.
  return WinProfesseur::Unite().Existe(WinProfesseur::Unite().NumeroCourant());
}
// Teacher and details are two records positioned separately. The last test compares the owner of
// the details with the current teacher: without it, details left current from another teacher
// would put that person's address in the letter. The order matters, as the owner is read only once
// the details record is known to exist.
bool InfosCourantes() {
  return ProfesseurCourant() &&
         WinInfosProfesseur::Unite().Existe(WinInfosProfesseur::Unite().NumeroCourant()) &&
         WinInfosProfesseur::ProfesseurInfosProfesseurCourant() ==
             WinProfesseur::Unite().NumeroCourant();
}
// The mode is a template argument so that each table row gets its own function of the signature
// TDefinitionRubrique asks for; LibelleProf<0> and LibelleProf<5> are two distinct functions.
template <int Mode>
std::string LibelleProf(TRubriqueItem&) {
  return ProfesseurCourant() ? WinProfesseur::LibelleProfesseurCourant(Mode) : std::string();
}
std::string CivProf(TRubriqueItem&) {
  return ProfesseurCourant() ? WinProfesseur::CiviliteProfesseurCourant() : std::string();
}
// Wraps a getter of the current details record. The getter runs only after the owner check, and
// its result is converted to a string whatever string-like type it returns.
template <auto Lire>
std::string InfosProf(TRubriqueItem&) {
  return InfosCourantes() ? std::string(Lire()) : std::string();
}

// ---- Guardians

bool ResponsableCourant() {
  return WinResponsable::Unite().Existe(WinResponsable::Unite().NumeroCourant());
}
// The same wrapper for guardians. The getter is deduced from its address, so it must not be
// overloaded.
template <auto Lire>
std::string Resp(TRubriqueItem&) {
  return ResponsableCourant() ? std::string(Lire()) : std::string();
}
// Joins both address lines on one line, for the single address tag that the address block also
// uses.
std::string AdresseCompleteResp(TRubriqueItem&) {
  if (!ResponsableCourant()) return {};
  return WinResponsable::Adresse1ResponsableCourant() + " " +
         WinResponsable::Adresse2ResponsableCourant();
}

// ---- Students

bool EleveCourant() { return WinEleve::Unite().Existe(WinEleve::Unite().NumeroCourant()); }
// The student counterpart of Resp: the getter is not called when there is no current student.
template <auto Lire>
std::string Ele(TRubriqueItem&) {
  return EleveCourant() ? std::string(Lire()) : std::string();
}
// First name before last name, for the SMS; letters use the model's own "name, first name" getter
// instead.
std::string PrenomNomEle(TRubriqueItem&) {
  if (!EleveCourant()) return {};
  return WinEleve::PrenomEleveCourant() + " " + WinEleve::NomEleveCourant();
}
std::string AdresseCompleteEle(TRubriqueItem&) {
  if (!EleveCourant()) return {};
  return WinEleve::Adresse1EleveCourant() + " " + WinEleve::Adresse2EleveCourant();
}
// A date of zero or below counts as not filled in and gives an empty text, instead of the
// calendar's origin written as a birth date.
std::string DateNaisEle(TRubriqueItem&) {
  if (!EleveCourant()) return {};
  const TDateTime date = WinEleve::Unite().ValeurCourante(&TEleve::Date);
  return date > 0 ? DateCourte(date) : std::string();
}
// The class comes from the student's relation, not from the student record. The existence test
// covers a student without a class as well as a class number that no longer exists.
std::string ClasseEle(TRubriqueItem&) {
  if (!EleveCourant()) return {};
  const std::uint32_t classe = WinRelationRessourceEleve::ClasseDeLEleveCourant();
  return WinClasse::ExisteClasse(classe) ? WinClasse::NomClasse(classe) : std::string();
}

// ---- The replacements and the council

// The replacements a recipient's absences call for: only a recipient that
// carries absences has them.
std::string Remplacements(TRubriqueItem& item) {
  // The recipient is set only during a replacement, and the service may not be plugged in; in both
  // cases the tag is replaced by nothing.
  if (item.Destinataire == nullptr || !WinCourrierRubriquesZEM::Services.AbsencesPublipostees)
    return {};
  // This is the one field that reads the recipient's own context instead of a current record. The
  // service is called only with a list that is not empty.
  const auto* contexte = item.Destinataire->ContexteDeClasse<TContextePublipostageAbsence>();
  if (contexte == nullptr || contexte->Absences.empty()) return {};
  return WinCourrierRubriquesZEM::TexteRemplacements(
      WinCourrierRubriquesZEM::Services.AbsencesPublipostees(contexte->Absences));
}

bool ConseilCourant() {
  return WinConseilDeClasse::Unite().Existe(WinConseilDeClasse::Unite().NumeroCourant());
}
// Needed beside ConseilCourant because the council's president is stored on the course.
bool CoursCourant() { return WinCours::Unite().Existe(WinCours::Unite().NumeroCourant()); }
// Goes from the council to its class and checks both, so a council whose class is gone gives an
// empty name.
std::string ClasseConseil(TRubriqueItem&) {
  if (!ConseilCourant()) return {};
  const std::uint32_t classe =
      WinConseilDeClasse::ClasseDuConseil(WinConseilDeClasse::Unite().NumeroCourant());
  return WinClasse::ExisteClasse(classe) ? WinClasse::NomClasse(classe) : std::string();
}
// Reads the current course, not the current council: the other council fields can be filled while
// this one stays empty if no course is current. The number 0 means that no president is set.
std::string PresidentConseil(TRubriqueItem&) {
  if (!CoursCourant()) return {};
  const std::uint32_t president = WinCours::Unite().ValeurCourante(&TCours::PresidentConseil);
  return president != 0 && WinPresidentConseil::ExistePresidentConseil(president)
             ? WinPresidentConseil::NomPresidentConseil(president)
             : std::string();
}
// The current council's texts as the council list writes them ("" when it
// is not placed).
template <std::string (*Texte)(std::uint32_t)>
std::string DuConseil(TRubriqueItem&) {
  return ConseilCourant() ? Texte(WinConseilDeClasse::Unite().NumeroCourant()) : std::string();
}
// Brings the date function, which takes a format, to the one-argument shape DuConseil accepts,
// like the hour and room functions.
std::string DateDuConseil(std::uint32_t conseil) {
  return WinConseilDeClasse::DateConseilEnTexte(conseil, "dd/mm/yy");
}

// The order of the rows in each table is the order in which the fields are added to the group,
// hence their order in the menu. These rows exist in both modes and carry no group title.
const D Generiques[] = {
    {"BaliseDate", "MenuDate", Tous, D::Menu, &Aujourdhui},
    {"BaliseAnnee", "MenuAnnee", Tous, D::Menu, &Annee},
    {"BaliseEtab", "MenuEtab", Tous, D::Menu, &Etablissement},
    {"BaliseVille", "MenuVille", Tous, D::Menu, &VilleEtablissement},
};

namespace IP = WinInfosProfesseur;
// In SMS mode this group holds a single field, the last row; the rest exist for letters only.
// Within one table each tag text must be different, since an item finds its row by that text.
const D Professeurs[] = {
    {"BaliseCivProf", "MenuCivProf", Lettre, D::Menu, &CivProf},
    {"BaliseCivNomPrenomProf", "MenuCivNomPrenomProf", Lettre, D::Menu, &LibelleProf<5>},
    {"BaliseNomProf", "MenuNomProf", Lettre, D::Menu, &LibelleProf<0>},
    {"BalisePrenomProf", "MenuPrenomProf", Lettre, D::Menu, &LibelleProf<1>},
    // The details hold one address line: both fields give it.
    {"BaliseAdresseCompleteProf", "MenuAdresseCompleteProf", Lettre, D::Menu,
     &InfosProf<&IP::AdresseInfosProfesseurCourant>},
    {"BaliseAdresse1Prof", "MenuAdresse1Prof", Lettre, D::Menu,
     &InfosProf<&IP::AdresseInfosProfesseurCourant>},
    {"BaliseCPProf", "MenuCPProf", Lettre, D::Menu, &InfosProf<&IP::CodePostalInfosProfesseurCourant>},
    {"BaliseVilleProf", "MenuVilleProf", Lettre, D::Menu, &InfosProf<&IP::VilleInfosProfesseurCourant>},
    {"BalisePortableProf", "MenuPortableProf", Lettre, D::Menu,
     &InfosProf<&IP::NumeroTel2InfosProfesseurCourant>},
    {"ProfNomAdresseEnv", "MenuAdresseEnvProf", Lettre, D::BlocAdresse, &Rien},
    {"BaliseCivNomProf", "MenuCivNomProf", SMS, D::Menu, &LibelleProf<7>},
};

namespace R = WinResponsable;
// Built like the teachers' table: the letter fields, the address block, then the only SMS field.
// The keys named in BalisesAdresse must remain here, or the block loses the corresponding tag.
const D Responsables[] = {
    {"BaliseCivResp", "MenuCivResp", Lettre, D::Menu, &Resp<&R::CiviliteResponsableCourant>},
    {"BaliseCivNomPrenomResp", "MenuCivNomPrenomResp", Lettre, D::Menu,
     &Resp<&R::NomCompletResponsableCourant>},
    {"BaliseNomResp", "MenuNomResp", Lettre, D::Menu, &Resp<&R::NomResponsableCourant>},
    {"BalisePrenomResp", "MenuPrenomResp", Lettre, D::Menu, &Resp<&R::PrenomsResponsableCourant>},
    {"BaliseAdresseCompleteResp", "MenuAdresseCompleteResp", Lettre, D::Menu, &AdresseCompleteResp},
    {"BaliseAdresse1Resp", "MenuAdresse1Resp", Lettre, D::Menu, &Resp<&R::Adresse1ResponsableCourant>},
    {"BaliseAdresse2Resp", "MenuAdresse2Resp", Lettre, D::Menu, &Resp<&R::Adresse2ResponsableCourant>},
    {"BaliseCPResp", "MenuCPResp", Lettre, D::Menu, &Resp<&R::CodePostalResponsableCourant>},
    {"BaliseVilleResp", "MenuVilleResp", Lettre, D::Menu, &Resp<&R::VilleResponsableCourant>},
    {"BalisePortableResp", "MenuPortableResp", Lettre, D::Menu,
     &Resp<&R::TelephonePortableResponsableCourant>},
    {"RespNomAdresseEnv", "MenuAdresseEnvResp", Lettre, D::BlocAdresse, &Rien},
    {"BaliseCivNomResp", "MenuCivNomResp", SMS, D::Menu, &Resp<&R::CiviliteEtNomResponsableCourant>},
};

namespace E = WinEleve;
// The coordinates rows go to a submenu when the student is not the recipient, for example in a
// guardian's letter that already lists the guardian's address fields; in a student's own letter
// they stand directly under the title.
const D Eleves[] = {
    {"BaliseNomPrenomEle", "MenuNomPrenomEle", Lettre, D::Menu, &Ele<&E::NomPrenomEleveCourant>},
    {"BaliseNomEle", "MenuNomEle", Lettre, D::Menu, &Ele<&E::NomEleveCourant>},
    {"BalisePrenomEle", "MenuPrenomEle", Lettre, D::Menu, &Ele<&E::PrenomEleveCourant>},
    {"BaliseAdresseCompleteEle", "MenuAdresseCompleteEle", Lettre, D::Coordonnees,
     &AdresseCompleteEle},
    {"BaliseAdresse1Ele", "MenuAdresse1Ele", Lettre, D::Coordonnees, &Ele<&E::Adresse1EleveCourant>},
    {"BaliseAdresse2Ele", "MenuAdresse2Ele", Lettre, D::Coordonnees, &Ele<&E::Adresse2EleveCourant>},
    {"BaliseCPEle", "MenuCPEle", Lettre, D::Coordonnees, &Ele<&E::CodePostalEleveCourant>},
    {"BaliseVilleEle", "MenuVilleEle", Lettre, D::Coordonnees, &Ele<&E::VilleEleveCourant>},
    {"BalisePortableEle", "MenuPortableEle", Lettre, D::Coordonnees, &Ele<&E::TelephoneEleveCourant>},
    {"BaliseDateNaisEle", "MenuDateNaisEle", Lettre, D::Menu, &DateNaisEle},
    {"BaliseLieuNaisEle", "MenuLieuNaisEle", Lettre, D::Menu, &Ele<&E::LieuEleveCourant>},
    {"BaliseClasseEle", "MenuClasseEle", Lettre, D::Menu, &ClasseEle},
    {"BaliseRegimeEle", "MenuRegimeEle", Lettre, D::Menu, &Ele<&E::RegimeEleveCourant>},
    {"BaliseRegimeSortieEle", "MenuRegimeSortieEle", Lettre, D::Menu,
     &Ele<&E::RegimeSortieEleveCourant>},
    {"ElevNomAdresseEnv", "MenuAdresseEnvEle", Lettre, D::BlocAdresseEleve, &Rien},
    {"BalisePrenomNomEle", "MenuPrenomNomEle", SMS, D::Menu, &PrenomNomEle},
};

// A single field whose value can span several lines, composed by TexteRemplacements.
const D Remplacement[] = {
    {"BaliseRemplacements", "MenuRemplacementsRemp", Tous, D::Menu, &Remplacements},
};

// All rows exist in both modes, so a council convocation offers the same fields by letter and by
// SMS.
const D Conseil[] = {
    {"BaliseClasseConseil", "MenuClasseConseil", Tous, D::Menu, &ClasseConseil},
    {"BalisePresidentConseil", "MenuPresidentConseil", Tous, D::Menu, &PresidentConseil},
    {"BaliseDateConseil", "MenuDateConseil", Tous, D::Menu, &DuConseil<&DateDuConseil>},
    {"BaliseDebutConseil", "MenuDebutConseil", Tous, D::Menu,
     &DuConseil<&WinConseilDeClasse::HeureDebutConseilEnTexte>},
    {"BaliseFinConseil", "MenuFinConseil", Tous, D::Menu,
     &DuConseil<&WinConseilDeClasse::HeureFinConseilEnTexte>},
    {"BaliseSalleConseil", "MenuSalleConseil", Tous, D::Menu,
     &DuConseil<&WinConseilDeClasse::SallesConseilEnTexte>},
};

// Takes the array by reference so that its length is deduced at compile time; a mere pointer does
// not compile here, which keeps count and table in step.
template <std::size_t N>
int Nombre(const D (&)[N]) {
  return static_cast<int>(N);
}

// The French texts by key. A "Balise" text is the word written between the quotes, so changing one
// leaves the tags of letters already written without a match; a "Menu" text is only a caption.
// Keys beginning with WinCourrierRubriquesZEM are passed whole to the translation, not through
// Cle. Address block names have no entry because they are never translated.
const Traduction::TTexte TextesRubriques[] = {
    {"RubriqueCourrierZEMTitreProfesseurs", "Professeur"},
    {"RubriqueCourrierZEMTitreResponsables", "Responsable"},
    {"RubriqueCourrierZEMTitreEleves", "Élève"},
    {"RubriqueCourrierZEMTitreRemplacements", "Remplacements"},
    {"WinCourrierRubriquesZEMRemplacementsTexteLes", "Les cours concernés :"},
    {"WinCourrierRubriquesZEMRemplacementsTexteLeMaj", "Le"},
    {"WinCourrierRubriquesZEMRemplacementsTexteLeMin", "le"},
    {"WinCourrierRubriquesZEMSoit", "soit"},
    {"RubriqueCourrierZEMTitreConseils", "Conseil de classe"},
    {"RubriqueCourrierZEMCoordonnees", "Coordonnées de l'élève"},
    {"RubriqueCourrierZEMBaliseDate", "DateDuJour"},
    {"RubriqueCourrierZEMMenuDate", "Date du jour"},
    {"RubriqueCourrierZEMBaliseAnnee", "AnnéeScolaire"},
    {"RubriqueCourrierZEMMenuAnnee", "Année scolaire"},
    {"RubriqueCourrierZEMBaliseEtab", "Établissement"},
    {"RubriqueCourrierZEMMenuEtab", "Établissement"},
    {"RubriqueCourrierZEMBaliseVille", "VilleÉtablissement"},
    {"RubriqueCourrierZEMMenuVille", "Ville de l'établissement"},
    {"RubriqueCourrierZEMBaliseCivProf", "CivilitéProf"},
    {"RubriqueCourrierZEMMenuCivProf", "Civilité"},
    {"RubriqueCourrierZEMBaliseCivNomPrenomProf", "CivNomPrénomProf"},
    {"RubriqueCourrierZEMMenuCivNomPrenomProf", "Civilité, nom et prénom"},
    {"RubriqueCourrierZEMBaliseCivNomProf", "CivNomProf"},
    {"RubriqueCourrierZEMMenuCivNomProf", "Civilité et nom"},
    {"RubriqueCourrierZEMBaliseNomProf", "NomProf"},
    {"RubriqueCourrierZEMMenuNomProf", "Nom"},
    {"RubriqueCourrierZEMBalisePrenomProf", "PrénomProf"},
    {"RubriqueCourrierZEMMenuPrenomProf", "Prénom"},
    {"RubriqueCourrierZEMBaliseAdresseCompleteProf", "AdresseProf"},
    {"RubriqueCourrierZEMMenuAdresseCompleteProf", "Adresse complète"},
    {"RubriqueCourrierZEMBaliseAdresse1Prof", "Adresse1Prof"},
    {"RubriqueCourrierZEMMenuAdresse1Prof", "Adresse"},
    {"RubriqueCourrierZEMBaliseCPProf", "CodePostalProf"},
    {"RubriqueCourrierZEMMenuCPProf", "Code postal"},
    {"RubriqueCourrierZEMBaliseVilleProf", "VilleProf"},
    {"RubriqueCourrierZEMMenuVilleProf", "Ville"},
    {"RubriqueCourrierZEMBalisePortableProf", "PortableProf"},
    {"RubriqueCourrierZEMMenuPortableProf", "Téléphone portable"},
    {"RubriqueCourrierZEMMenuAdresseEnvProf", "Bloc adresse (enveloppe à fenêtre)"},
    {"RubriqueCourrierZEMBaliseCivResp", "CivilitéResp"},
    {"RubriqueCourrierZEMMenuCivResp", "Civilité"},
    {"RubriqueCourrierZEMBaliseCivNomPrenomResp", "CivPrénomNomResp"},
    {"RubriqueCourrierZEMMenuCivNomPrenomResp", "Civilité, prénoms et nom"},
    {"RubriqueCourrierZEMBaliseCivNomResp", "CivNomResp"},
    {"RubriqueCourrierZEMMenuCivNomResp", "Civilité et nom"},
    {"RubriqueCourrierZEMBaliseNomResp", "NomResp"},
    {"RubriqueCourrierZEMMenuNomResp", "Nom"},
    {"RubriqueCourrierZEMBalisePrenomResp", "PrénomsResp"},
    {"RubriqueCourrierZEMMenuPrenomResp", "Prénoms"},
    {"RubriqueCourrierZEMBaliseAdresseCompleteResp", "AdresseResp"},
    {"RubriqueCourrierZEMMenuAdresseCompleteResp", "Adresse complète"},
    {"RubriqueCourrierZEMBaliseAdresse1Resp", "Adresse1Resp"},
    {"RubriqueCourrierZEMMenuAdresse1Resp", "Adresse (ligne 1)"},
    {"RubriqueCourrierZEMBaliseAdresse2Resp", "Adresse2Resp"},
    {"RubriqueCourrierZEMMenuAdresse2Resp", "Adresse (ligne 2)"},
    {"RubriqueCourrierZEMBaliseCPResp", "CodePostalResp"},
    {"RubriqueCourrierZEMMenuCPResp", "Code postal"},
    {"RubriqueCourrierZEMBaliseVilleResp", "VilleResp"},
    {"RubriqueCourrierZEMMenuVilleResp", "Ville"},
    {"RubriqueCourrierZEMBalisePortableResp", "PortableResp"},
    {"RubriqueCourrierZEMMenuPortableResp", "Téléphone portable"},
    {"RubriqueCourrierZEMMenuAdresseEnvResp", "Bloc adresse (enveloppe à fenêtre)"},
    {"RubriqueCourrierZEMBaliseNomPrenomEle", "NomPrénomÉlève"},
    {"RubriqueCourrierZEMMenuNomPrenomEle", "Nom et prénom"},
    {"RubriqueCourrierZEMBalisePrenomNomEle", "PrénomNomÉlève"},
    {"RubriqueCourrierZEMMenuPrenomNomEle", "Prénom et nom"},
    {"RubriqueCourrierZEMBaliseNomEle", "NomÉlève"},
    {"RubriqueCourrierZEMMenuNomEle", "Nom"},
    {"RubriqueCourrierZEMBalisePrenomEle", "PrénomÉlève"},
    {"RubriqueCourrierZEMMenuPrenomEle", "Prénom"},
    {"RubriqueCourrierZEMBaliseAdresseCompleteEle", "AdresseÉlève"},
    {"RubriqueCourrierZEMMenuAdresseCompleteEle", "Adresse complète"},
    {"RubriqueCourrierZEMBaliseAdresse1Ele", "Adresse1Élève"},
    {"RubriqueCourrierZEMMenuAdresse1Ele", "Adresse (ligne 1)"},
    {"RubriqueCourrierZEMBaliseAdresse2Ele", "Adresse2Élève"},
    {"RubriqueCourrierZEMMenuAdresse2Ele", "Adresse (ligne 2)"},
    {"RubriqueCourrierZEMBaliseCPEle", "CodePostalÉlève"},
    {"RubriqueCourrierZEMMenuCPEle", "Code postal"},
    {"RubriqueCourrierZEMBaliseVilleEle", "VilleÉlève"},
    {"RubriqueCourrierZEMMenuVilleEle", "Ville"},
    {"RubriqueCourrierZEMBalisePortableEle", "TéléphoneÉlève"},
    {"RubriqueCourrierZEMMenuPortableEle", "Téléphone"},
    {"RubriqueCourrierZEMBaliseDateNaisEle", "DateNaissanceÉlève"},
    {"RubriqueCourrierZEMMenuDateNaisEle", "Date de naissance"},
    {"RubriqueCourrierZEMBaliseLieuNaisEle", "LieuNaissanceÉlève"},
    {"RubriqueCourrierZEMMenuLieuNaisEle", "Lieu de naissance"},
    {"RubriqueCourrierZEMBaliseClasseEle", "ClasseÉlève"},
    {"RubriqueCourrierZEMMenuClasseEle", "Classe"},
    {"RubriqueCourrierZEMBaliseRegimeEle", "RégimeÉlève"},
    {"RubriqueCourrierZEMMenuRegimeEle", "Régime"},
    {"RubriqueCourrierZEMBaliseRegimeSortieEle", "RégimeSortieÉlève"},
    {"RubriqueCourrierZEMMenuRegimeSortieEle", "Régime de sortie"},
    {"RubriqueCourrierZEMMenuAdresseEnvEle", "Bloc adresse (enveloppe à fenêtre)"},
    {"RubriqueCourrierZEMBaliseRemplacements", "Remplacements"},
    {"RubriqueCourrierZEMMenuRemplacementsRemp", "Liste des remplacements"},
    {"RubriqueCourrierZEMBaliseClasseConseil", "ClasseConseil"},
    {"RubriqueCourrierZEMMenuClasseConseil", "Classe"},
    {"RubriqueCourrierZEMBalisePresidentConseil", "PrésidentConseil"},
    {"RubriqueCourrierZEMMenuPresidentConseil", "Président"},
    {"RubriqueCourrierZEMBaliseDateConseil", "DateConseil"},
    {"RubriqueCourrierZEMMenuDateConseil", "Date"},
    {"RubriqueCourrierZEMBaliseDebutConseil", "DébutConseil"},
    {"RubriqueCourrierZEMMenuDebutConseil", "Heure de début"},
    {"RubriqueCourrierZEMBaliseFinConseil", "FinConseil"},
    {"RubriqueCourrierZEMMenuFinConseil", "Heure de fin"},
    {"RubriqueCourrierZEMBaliseSalleConseil", "SalleConseil"},
    {"RubriqueCourrierZEMMenuSalleConseil", "Salle"},
};

// Takes the key's end without prefix; null gives an empty title.
std::string TitreDe(const char* fin) { return fin ? Traduction::Traduire(Cle(fin)) : std::string(); }

}  // namespace

// Keeps the pointer to the table without copying it, so the table must outlive the item; the ones
// used here are static.
TRubriqueItemZEM::TRubriqueItemZEM(TRubriques& groupe, const TDefinitionRubrique* definitions,
                                   int nombre, std::string nom, std::string libelle,
                                   std::string sousMenu)
    : TRubriqueItem(groupe, std::move(nom), std::move(libelle), std::move(sousMenu)),
      definitions_(definitions),
      nombre_(nombre) {}

// Looks for the row by name among all rows of the table, whatever their mode. An item named
// "NomProf" passes "CivilitéProf" and "CivNomPrénomProf" and stops at the third row, read by
// LibelleProf<0>. The first match wins and no match gives an empty text. Names are translated
// again at each call, so an item built in one language finds its row only while that language is
// in use.
std::string TRubriqueItemZEM::Valeur() {
  for (int i = 0; i < nombre_; ++i)
    if (NomDe(definitions_[i]) == Nom) return definitions_[i].Valeur(*this);
  return {};
}

// Fills the group at once from the table: the container's mode and recipient genre must be settled
// before a group is made, because later changes do not reach groups already built.
TRubriquesZEM::TRubriquesZEM(TRubriquesCourrier& conteneur, std::string titre,
                             const TDefinitionRubrique* definitions, int nombre)
    : TRubriques(conteneur, std::move(titre)), definitions_(definitions), nombre_(nombre) {
  const std::uint8_t mode = Mode();
  // Only modes 0 and 1 have a bit in the tables; for another mode the group exists but stays
  // empty.
  if (mode > 1) return;
  // The genre is known only to this kind of set; another container is treated as having a
  // recipient who is not a student. The cast also works from the set's own constructor body, where
  // the object already has that type.
  const auto* zem = dynamic_cast<const TRubriquesCourrierZEM*>(&conteneur);
  const bool pourEleve = zem && zem->GenreDestinataire() == GenreEleve;
  for (int i = 0; i < nombre; ++i) {
    const D& d = definitions[i];
    if (!(d.Modes & (1u << mode))) continue;
    if (d.Place == D::BlocAdresseEleve && !pourEleve) continue;
    // An empty submenu name puts the entry directly in the group's part of the menu.
    const std::string sousMenu =
        d.Place == D::Coordonnees && !pourEleve ? Traduction::Traduire(Cle("Coordonnees")) : "";
    // The item gets the whole table, not its row, because Valeur searches it by name.
    auto item = std::make_unique<TRubriqueItemZEM>(*this, definitions, nombre, NomDe(d),
                                                   Traduction::Traduire(Cle(d.Libelle)), sousMenu);
    // The flags must be set before the item is handed over, since the pointer is empty after the
    // move.
    if (d.Place == D::BlocAdresse || d.Place == D::BlocAdresseEleve)
      item->EnFinDeMenu = item->BlocAdresse = true;
    AjouterRubrique(std::move(item));
  }
}

// Gives the tags, not the values, that make up an address block; they are replaced later like tags
// typed by hand. The group's table is recognised by its address, so a group on another table, such
// as the council's, gets six empty strings.
TBalisesAdresse TRubriquesZEM::BalisesAdresse() const {
  // The fields of the block by their place in the group's table.
  const auto balise = [&](const char* fin) {
    // Searches the table and not the group's fields, so the result does not depend on the mode. A
    // key absent from the table gives an empty string instead of a tag.
    for (int i = 0; i < nombre_; ++i)
      if (std::string_view(definitions_[i].Nom) == fin)
        return Balise(Traduction::Traduire(Cle(fin)));
    return std::string();
  };
  // The values follow the member order of TBalisesAdresse, where the town comes before the postal
  // code; swapping two of them still compiles but mixes up the block.
  if (definitions_ == Professeurs)
    return {balise("BaliseCivProf"),       balise("BaliseNomProf"),   balise("BalisePrenomProf"),
            balise("BaliseAdresseCompleteProf"), balise("BaliseVilleProf"), balise("BaliseCPProf")};
  if (definitions_ == Responsables)
    return {balise("BaliseCivResp"),       balise("BaliseNomResp"),   balise("BalisePrenomResp"),
            balise("BaliseAdresseCompleteResp"), balise("BaliseVilleResp"), balise("BaliseCPResp")};
  if (definitions_ == Eleves)
    return {"",
            balise("BaliseNomEle"),
            balise("BalisePrenomEle"),
            balise("BaliseAdresseCompleteEle"),
            balise("BaliseVilleEle"),
            balise("BaliseCPEle")};
  return {};
}

// The derived classes add nothing but their table and title. They remain separate types because
// GroupeDeClasse finds a group by its exact class.
TRubriquesGeneriques::TRubriquesGeneriques(TRubriquesCourrier& c)
    : TRubriquesZEM(c, {}, Generiques, Nombre(Generiques)) {}
TRubriquesProfesseurs::TRubriquesProfesseurs(TRubriquesCourrier& c)
    : TRubriquesZEM(c, TitreDe("TitreProfesseurs"), Professeurs, Nombre(Professeurs)) {}
TRubriquesResponsables::TRubriquesResponsables(TRubriquesCourrier& c)
    : TRubriquesZEM(c, TitreDe("TitreResponsables"), Responsables, Nombre(Responsables)) {}
TRubriquesEleves::TRubriquesEleves(TRubriquesCourrier& c)
    : TRubriquesZEM(c, TitreDe("TitreEleves"), Eleves, Nombre(Eleves)) {}
TRubriquesRemplacement::TRubriquesRemplacement(TRubriquesCourrier& c)
    : TRubriquesZEM(c, TitreDe("TitreRemplacements"), Remplacement, Nombre(Remplacement)) {}
TRubriquesConseil::TRubriquesConseil(TRubriquesCourrier& c)
    : TRubriquesZEM(c, TitreDe("TitreConseils"), Conseil, Nombre(Conseil)) {}

// Called from a constructor, Initialiser resolves to this class's version, even for an object of a
// further derived class.
TRubriquesCourrierZEM::TRubriquesCourrierZEM() { Initialiser(); }

// Feeds the spell checker's rule with the tags of all groups, once for the program. The set serves
// only as a temporary builder here and is empty again at the end, until Configurer fills it.
void TRubriquesCourrierZEM::Initialiser() {
  // Once the spell checker holds the rule, no set makes another.
  if (WinCourrierRubriques::BaliseIgnore() || WinCourrierRubriques::BaliseIgnoreRemise()) return;
  TBaliseIgnore& regle = WinCourrierRubriques::CreerBaliseIgnore();
  // Every group of the default configuration, their tags, then nothing.
  Ajouter(std::make_unique<TRubriquesGeneriques>(*this));
  Ajouter(std::make_unique<TRubriquesProfesseurs>(*this));
  Ajouter(std::make_unique<TRubriquesResponsables>(*this));
  Ajouter(std::make_unique<TRubriquesEleves>(*this));
  Ajouter(std::make_unique<TRubriquesRemplacement>(*this));
  Ajouter(std::make_unique<TRubriquesConseil>(*this));
  std::vector<std::string> balises;
  // The tags are copied as strings, so they remain valid after Vider destroys the groups.
  ListerBalises(balises);
  for (const std::string& b : balises) regle.Ajouter(b);
  Vider();
}

// Rebuilds the groups for a recipient genre, a category and a mode. For a guardian, category 0
// gives generic, guardian, student and replacement groups; category 1 gives generic, guardian and
// council groups; any other category gives generic, guardian and student groups. An unknown genre
// leaves out the recipient's groups.
void TRubriquesCourrierZEM::Configurer(std::uint8_t genreDestinataire, std::uint8_t categorie,
                                       std::uint8_t mode) {
  // The flag forces the first build even when the arguments equal the initial member values, as
  // the set is empty until then. A repeated call with the same arguments keeps the groups, and
  // pointers to them remain valid.
  if (configure_ && genre_ == genreDestinataire && categorie_ == categorie && mode_ == mode) return;
  configure_ = true;
  // Stored before any group is made, because the group constructors ask the set for its mode and
  // genre.
  genre_ = genreDestinataire;
  categorie_ = categorie;
  mode_ = mode;
  // Destroys the former groups and their items: pointers kept from Groupe, GroupeDeClasse or the
  // menu entries are invalid from here on.
  Vider();
  Ajouter(std::make_unique<TRubriquesGeneriques>(*this));
  if (genreDestinataire == GenreProfesseur) {
    Ajouter(std::make_unique<TRubriquesProfesseurs>(*this));
  } else if (genreDestinataire == GenreResponsable) {
    Ajouter(std::make_unique<TRubriquesResponsables>(*this));
    // A guardian's letter usually concerns a student, so the student's fields join the guardian's,
    // except in category 1.
    if (categorie != 1) Ajouter(std::make_unique<TRubriquesEleves>(*this));
  } else if (genreDestinataire == GenreEleve) {
    Ajouter(std::make_unique<TRubriquesEleves>(*this));
  }
  if (categorie == 0)
    Ajouter(std::make_unique<TRubriquesRemplacement>(*this));
  else if (categorie == 1)
    Ajouter(std::make_unique<TRubriquesConseil>(*this));
}

// Gives none for an unknown genre and also when the current configuration lacks that group, for
// example the student group of a guardian in category 1.
TRubriques* TRubriquesCourrierZEM::GroupeDuDestinataire(std::uint8_t genre) const {
  switch (genre) {
    case GenreProfesseur:
      return GroupeDeClasse<TRubriquesProfesseurs>();
    case GenreResponsable:
      return GroupeDeClasse<TRubriquesResponsables>();
    case GenreEleve:
      return GroupeDeClasse<TRubriquesEleves>();
    default:
      return nullptr;
  }
}

namespace WinCourrierRubriquesZEM {
std::string TexteRemplacements(const std::vector<TAbsencePublipostee>& absences) {
  // The runs of one absent teacher along the absences' order: a single run
  // names the teacher once above the lines, several name him on each line.
  int runs = 0;
  // Compares only neighbours: the order A, A, B, A makes three runs, although there are two
  // teachers. An empty list makes none and gives an empty text.
  for (std::size_t i = 0; i < absences.size(); ++i)
    if (i == 0 || absences[i].Professeur != absences[i - 1].Professeur) ++runs;
  std::string t;
  for (std::size_t i = 0; i < absences.size(); ++i) {
    const TAbsencePublipostee& a = absences[i];
    // The heading is written once, before the first absence, even if that absence has no line. The
    // introductory sentence is added when several absences or several lines follow; one absence
    // with one line gets only the teacher's name.
    if (runs == 1 && i == 0) {
      t = WinProfesseur::LibelleProfesseur(a.Professeur, 5);
      if (absences.size() > 1 || a.Lignes.size() > 1)
        t += "\n" + Traduction::Traduire("WinCourrierRubriquesZEMRemplacementsTexteLes");
      t += "\n";
    }
    for (const TRemplacementPubliposte& l : a.Lignes) {
      t += "- ";
      if (runs != 1) t += WinProfesseur::LibelleProfesseur(a.Professeur, 5);
      // With one run, "Le" opens the line of an absence that has just one; an absence with several
      // lines starts directly with the interval. With several runs, the teacher's name precedes a
      // lower-case "le".
      if (runs == 1 && a.Lignes.size() == 1)
        t += Traduction::Traduire("WinCourrierRubriquesZEMRemplacementsTexteLeMaj") + " ";
      else if (runs > 1)
        t += " " + Traduction::Traduire("WinCourrierRubriquesZEMRemplacementsTexteLeMin") + " ";
      t += l.Intervalle + " : ";
      // Subject, resources and room, joined by " - " with the empty ones skipped. Without a
      // subject, resources "A", "" and "B" and room "12" give "A, B - 12".
      std::vector<std::string> parties;
      if (l.Matiere != 0 && WinMatiere::ExisteMatiere(l.Matiere))
        parties.push_back(WinMatiere::LibelleMatiere(l.Matiere));
      std::string ressources;
      for (const std::string& r : l.Ressources) {
        if (r.empty()) continue;
        if (!ressources.empty()) ressources += ", ";
        ressources += r;
      }
      parties.push_back(ressources);
      parties.push_back(l.Salle);
      bool premiere = true;
      for (const std::string& p : parties) {
        if (p.empty()) continue;
        if (!premiere) t += " - ";
        t += p;
        premiere = false;
      }
      // A negative number of places is brought to 0 before the conversion to unsigned, which would
      // otherwise turn it into a huge duration.
      t += ", " + Traduction::Traduire("WinCourrierRubriquesZEMSoit") + " " +
           WinDuree::DureeEnTexte(2 * static_cast<std::uint32_t>(std::max(l.Places, 0)), false) +
           "\n";
    }
  }
  return t;
}

// To be called before the first set is made: group titles, tags and captions are translated while
// the groups are built. It also declares the service that supplies the replacements; as long as
// that service is not filled in, their field gives an empty text.
void Initialiser() {
  Traduction::AjouterTextes(TextesRubriques);
  Crochets::Declarer("WinCourrierRubriquesZEM::Services", "zem_publish_letters", Services,
                     {ZEM_CROCHET(TServices, AbsencesPublipostees, "WinAssure")});
}
}  // namespace WinCourrierRubriquesZEM

}  // namespace zem
