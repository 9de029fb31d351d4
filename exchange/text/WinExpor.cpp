/*
 * Describes the columns of the text export and writes their cells from the records that are
 * current in the model's units. Each table of TChampExport ties a column code to a title key, a
 * width and a function without arguments; DeclarerColonnes picks rows from it in the order given
 * by the export settings and adds them to the export component. The caller's walk makes a record
 * current, then the cells are written, so a function here depends on that position and on the
 * shared row counters and flags. Initialiser must run first, for the titles and the hooks. A
 * separate list of course numbers is built, read and released by three functions at the end.
 */
#include "exchange/text/WinExpor.h"

#include <algorithm>
#include <array>

#include "exchange/text/WinImportExport.h"
#include "exchange/text/vclexpor.h"
#include "framework/Crochets.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "framework/Regional.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinPays.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationMatiereEleve.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/relations/WinTauxOccupation.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinInfosProfesseur.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"

namespace zem::WinExpor {

// The last row number given out. The functions that write a number raise it first, so 0 makes the
// first row 1; they never lower it, and an export that must begin at 1 needs it set back to 0
// beforehand.
std::int32_t NumeroLigneExport = 0;
// The rank of the current row under its numbered parent. NumeroSousLigne sets it back to 0 at each
// row of the list's own kind.
std::int32_t IndiceSousLigne = 0;
std::int32_t NombreSousLignes = 0;
// The kind of the row being written in the groups list. The walk has to set it before the cells
// are asked for, since the number, the name and the other cells of the row are chosen by it.
std::uint8_t GenreLigneGroupes = LigneGroupe;
// The same for the classes list, but on a scale that starts one lower: 0 is a row of the list's
// own kind, and GenreLigne adds 1 before comparing it with the LigneGroupe and LigneClasse
// constants.
std::uint8_t GenreLigneClasses = 0;
// When true, EcrireNomGroupe leaves the components out of the group's name, even if full names are
// asked for.
bool ComposantesEnLignes = false;
// Read by AjouterNomRessourceCourante to put a group's components in braces after its name.
// EcrireNomGroupe sets it anew at each call and leaves it set, so another caller must give it the
// value it wants.
bool AvecComposantes = false;
// Chooses between the two forms of a class part's label. The functions that write group and class
// names set it from the settings just before use.
bool NomCompletPartie = false;
// Adds "/" and the first name to a teacher's name. NomProfesseur turns it off and does not restore
// it, so code that wants first names sets it before each use.
bool AvecPrenom = false;

namespace {

// Pairs of a key and its French text, handed to the translation by Initialiser. The tables below
// refer to the keys, so a key renamed here must be renamed there as well.
const Traduction::TTexte Textes[] = {
    {"WinExportNumero", "N°"},
    {"WinExporCODE", "Code"},
    {"WinExporLIBELLEC", "Libellé"},
    {"WinExporMHC", "Maximum horaire"},
    {"WinExporNOM", "Nom"},
    {"WinExportCapacite", "Capacité"},
    {"WinExportNbSalles", "Nombre de salles"},
    {"WinExportOccupation", "Occupation"},
    {"WinExporPrenom", "Prénom"},
    {"WinExportEffectif", "Effectif"},
    {"WinExportNiveau", "Niveau"},
    {"WinExporNIVEAU", "Niveau"},
    {"WinExporPRINCIPAL", "Professeur principal"},
    {"WinExportCivil", "Civilité"},
    {"WinExporNOMC", "Nom"},
    {"WinExporPrenomC", "Prénom"},
    {"WinExporPONDERE", "Occupation pondérée"},
    {"WinExporAHEC", "AHE"},
    {"WinExporAHEAC", "Décharge"},
    {"WinExporHSAC", "HSA"},
    {"WinExporDISCIPLI", "Discipline"},
    {"WinExporMH", "Maximum horaire journalier"},
    {"WinExportStatutC", "Statut"},
    {"WinExportAbsence", "Demi-journées d'absence"},
    {"WinExportABREV", "Abréviation"},
    {"WinExportEMail", "E-mail"},
    {"WinExporDateNaiss", "Date de naissance"},
    {"WinExporSexe", "Sexe"},
    {"WinExporNationalite", "Nationalité"},
    {"WinExporNoNational", "N° national"},
    {"WinExporEmail", "E-mail"},
    {"WinExporFormation", "Formation"},
    {"WinExporRedoublant", "Redoublant"},
    {"WinExporRegime", "Régime"},
    {"WinExporOption1", "Option 1"},
    {"WinExporOption2", "Option 2"},
    {"WinExporOption3", "Option 3"},
    {"WinExporOption4", "Option 4"},
    {"WinExporOption5", "Option 5"},
    {"WinExporOption6", "Option 6"},
    {"WinExporAccepteSMSEleve", "Accepte les SMS"},
    {"WinExporTelephoneEleve", "Téléphone"},
    {"WinExporAdresse1Eleve", "Adresse 1"},
    {"WinExporAdresse2Eleve", "Adresse 2"},
    {"WinExporCodePostalEleve", "Code postal"},
    {"WinExporVilleEleve", "Ville"},
};

std::string CodeMatiere() { return WinMatiere::CodeMatiereCourante(); }
std::string LibelleMatiere() { return WinMatiere::LibelleMatiereCourante(); }
// The text starts empty, so AjouterNomRessourceCourante puts no separator before the name.
std::string NomSalle() {
  std::string texte;
  AjouterNomRessourceCourante(TGenreRessource::Salle, texte);
  return texte;
}
std::string NombreSalles() { return IntToStr(WinSalle::NombreDOccurencesSalleCourante()); }
std::string InfosSalle() { return WinSalle::InfosSalleCourante(); }
std::string OccupationSalle() {
  return WinTauxOccupation::TexteOccupationCourante(TGenreRessource::Salle);
}

// The first number of a row is its code, the value looked up in the settings' order, so rows may
// move but codes must stay as they are. The last number, where given, is the width to which the
// cell is aligned on the right in a file of type 1; here it is one less than the column's width,
// and "12" aligned to 6 gets four leading spaces.
const std::array<TChampExport, 4> ChampsMatieres = {{
    {1, "WinExportNumero", 7, &EcrireNumero, 6},
    {2, "WinExporCODE", 7, &CodeMatiere},
    {3, "WinExporLIBELLEC", 31, &LibelleMatiere},
    {4, "WinExporMHC", 6, &WinMatiere::TexteMaxHeuresMatiereCourante, 5},
}};

const std::array<TChampExport, 6> ChampsSalles = {{
    {1, "WinExportNumero", 7, &EcrireNumero, 6},
    {2, "WinExporNOM", 16, &NomSalle},
    {3, "WinExportCapacite", 8, &WinSalle::TexteCapaciteSalleCourante, 7},
    {4, "WinExportNbSalles", 7, &NombreSalles, 6},
    {5, "WinExportOccupation", 8, &OccupationSalle, 7},
    {6, "WinExportInfos", 40, &InfosSalle},
}};

// ---- Groups and classes: the row of the list the walk made current.

bool NomsComplets() { return WinImportExport::ParametresImportExport().NomsComplets != 0; }
// Brings the two row-kind variables to one scale and turns the result into a resource kind; a
// value that is neither a group nor a class is taken as a class part.
TGenreRessource GenreLigne(bool groupes) {
  const std::uint8_t g = groupes ? GenreLigneGroupes : static_cast<std::uint8_t>(GenreLigneClasses + 1);
  return g == LigneGroupe ? TGenreRessource::Groupe
         : g == LigneClasse ? TGenreRessource::Classe
                            : TGenreRessource::PartieDeClasse;
}
// The parameter chooses which list's row kind is read, GenreLigneGroupes or GenreLigneClasses. It
// is a template parameter because the tables hold plain functions without arguments, which leaves
// no other way to pass the choice.
template <bool Groupes>
std::string EffectifLigne() {
  switch (GenreLigne(Groupes)) {
    case TGenreRessource::Groupe: return WinGroupe::TexteEffectifGroupeCourant();
    case TGenreRessource::Classe: return WinClasse::TexteEffectifClasseCourante();
    default: return WinPartieDeClasse::TexteEffectifPartieDeClasseCourante();
  }
}
template <bool Groupes>
std::string NiveauLigne() {
  switch (GenreLigne(Groupes)) {
    case TGenreRessource::Groupe: return WinGroupe::NiveauGroupeCourant();
    case TGenreRessource::Classe: return WinClasse::NiveauClasseCourante();
    // A class part has no level of its own here, so its cell stays empty.
    default: return std::string();
  }
}
template <bool Groupes>
std::string OccupationLigne() {
  return WinTauxOccupation::TexteOccupationCourante(GenreLigne(Groupes));
}
std::string MaxHeuresClasse() {
  return WinClasse::Unite().NumeroCourant()
             ? WinProfesseur::TexteNombreDePlaces(WinClasse::MaxHeuresParJourClasseCourante())
             : std::string();
}
std::string PrincipalClasse() {
  // Only a row of the class itself names its head teachers; the rows under it leave the cell
  // empty.
  if (GenreLigneClasses != 0 || !WinClasse::Unite().NumeroCourant()) return std::string();
  // The record is copied before the names are looked up, so both teacher numbers come from the
  // same class whatever those lookups do to the current position.
  const TClasse classe = *WinClasse::Unite().Tampon();
  std::string texte;
  if (classe.ProfPrincipal) texte = WinProfesseur::LibelleProfesseur(classe.ProfPrincipal, 2);
  if (classe.ProfPrincipal2)
    texte += WinImportExport::ParametresImportExport().SeparateurRessources.str() +
             WinProfesseur::LibelleProfesseur(classe.ProfPrincipal2, 2);
  return texte;
}

// The number column gives no alignment because NumeroSousLigne already pads its text. The name
// column must keep code 2, by which DeclarerAvecNoms finds it to change its width.
const std::array<TChampExport, 5> ChampsGroupes = {{
    {1, "WinExportNumero", 7, &EcrireNumeroGroupe},
    {2, "WinExporNOM", 17, &EcrireNomGroupe},
    {3, "WinExportEffectif", 8, &EffectifLigne<true>, 7},
    {4, "WinExportNiveau", 8, &NiveauLigne<true>, 7},
    {5, "WinExportOccupation", 8, &OccupationLigne<true>, 7},
}};

// The same conditions hold here: the number pads itself and code 2 is the name. The template
// functions take false to read the classes list's row kind.
const std::array<TChampExport, 7> ChampsClasses = {{
    {1, "WinExportNumero", 7, &EcrireNumeroClasse},
    {2, "WinExporNOM", 17, &EcrireNomClasse},
    {3, "WinExportEffectif", 8, &EffectifLigne<false>, 7},
    {4, "WinExporNIVEAU", 8, &NiveauLigne<false>, 7},
    {5, "WinExporMH", 6, &MaxHeuresClasse, 5},
    {6, "WinExportOccupation", 8, &OccupationLigne<false>, 7},
    {7, "WinExporPRINCIPAL", 31, &PrincipalClasse},
}};

// A sub-numbered row: a row of the list's own kind takes the next number,
// the rows under it that number and their rank on two digits.
std::string NumeroSousLigne(bool ligneDuGenre) {
  // In a file of type 1 both forms fill seven characters: row 3 is six spaces and "3", and its
  // first sub-row is "3" padded to four characters followed by ".01". In other files they are "3"
  // and "3.01".
  const bool fixe = WinImportExport::ParametresImportExport().TypeFichier == 1;
  if (ligneDuGenre) {
    ++NumeroLigneExport;
    IndiceSousLigne = 0;
    const std::string numero = IntToStr(NumeroLigneExport);
    return fixe ? AlignerADroite(numero, 7) : numero;
  }
  ++IndiceSousLigne;
  const std::string numero = IntToStr(NumeroLigneExport);
  // The zero is added below 10 only: ranks 9 and 10 give ".09" and ".10", and rank 100 gives
  // ".100", one character wider than the padded form allows for.
  return (fixe ? AlignerADroite(numero, 4) : numero) + "." + (IndiceSousLigne < 10 ? "0" : "") +
         IntToStr(IndiceSousLigne);
}

// ---- Teachers: the current teacher and his administrative details.

namespace P = WinProfesseur;
namespace I = WinInfosProfesseur;

std::string CiviliteProfesseur() { return P::CiviliteProfesseurCourant(); }
std::string NomProfesseur() {
  std::string texte;
  // The first name has a column of its own, so it is kept out of this one.
  AvecPrenom = false;
  AjouterNomRessourceCourante(TGenreRessource::Professeur, texte);
  return texte;
}
// The overtime the teachers list computes for him, through the list.
std::string HSAProfesseur() {
  // The cell is empty when no teacher is current, and also when no hook has been set for the
  // computation.
  return P::Unite().NumeroCourant() && Services.HSAProfesseurCourant ? Services.HSAProfesseurCourant() : std::string();
}
std::string PrenomProfesseur() { return P::Unite().NumeroCourant() ? std::string(P::PrenomProfesseurCourant()) : std::string(); }
std::string OccupationProfesseur() {
  return WinTauxOccupation::TexteOccupationCourante(TGenreRessource::Professeur);
}
std::string DisciplineProfesseur() {
  return P::Unite().NumeroCourant() ? WinDiscipline::NomEtLibelleDiscipline(P::DisciplineProfesseurCourant(), " ")
                                    : std::string();
}
std::string AbrevProfesseur() { return P::Unite().NumeroCourant() ? std::string(P::AbrevProfesseurCourant()) : std::string(); }
std::string EMailProfesseur() { return P::Unite().NumeroCourant() ? std::string(P::EMailProfesseurCourant()) : std::string(); }
std::string SMSProfesseur() {
  const TProfesseur* p = P::Unite().NumeroCourant() ? P::Unite().Tampon() : nullptr;
  // The two words come from the translation, so they follow the program's language, unlike the
  // fixed words used for students and guardians.
  return p ? Traduction::Traduire(p->AccepteSMS ? "WinConst/Vrai" : "WinConst/Faux") : std::string();
}
std::string LieuNaissanceProfesseur() {
  return P::Unite().NumeroCourant() ? std::string(P::LieuNaissanceProfesseurCourant()) : std::string();
}
std::string InseeProfesseur() { return P::Unite().NumeroCourant() ? std::string(P::NumeroInseeProfesseurCourant()) : std::string(); }
std::string NoteInspectionProfesseur() {
  const TProfesseur* p = P::Unite().NumeroCourant() ? P::Unite().Tampon() : nullptr;
  return p ? IntToStr(p->NoteInspection) : std::string();
}
std::string DiplomeProfesseur() { return P::Unite().NumeroCourant() ? std::string(P::DiplomeProfesseurCourant()) : std::string(); }

// A field of the current teacher's details: empty when he has none.
template <std::string (*Champ)()>
std::string DesInfos() {
  const std::uint32_t professeur = P::Unite().NumeroCourant();
  // The details are a separate record, so the unit is moved to the one of this teacher before
  // Champ reads it. Each column repeats the move, which lets the columns stand in any order or
  // alone.
  return professeur && I::AllerAuInfosProfesseurDeProfesseur(professeur) ? Champ() : std::string();
}
// DesInfos takes its function as a template argument, whose type must match exactly: no parameter
// and a std::string result. These wrappers have that form whatever the details unit's own
// functions return.
std::string NomJeuneFille() { return I::NomJeuneFilleInfosProfesseurCourant(); }
std::string AdresseInfos() { return I::AdresseInfosProfesseurCourant(); }
std::string CodePostalInfos() { return I::CodePostalInfosProfesseurCourant(); }
std::string VilleInfos() { return I::VilleInfosProfesseurCourant(); }
std::string Tel1Infos() { return I::NumeroTel1InfosProfesseurCourant(); }
std::string Tel2Infos() { return I::NumeroTel2InfosProfesseurCourant(); }

// Two sources feed this table: the rows that go through DesInfos read the teacher's details
// record, and the others read the teacher or what is computed for him. Codes 24 to 26, 32, 36 and
// 37 belong to the second group although they stand among the details, so a teacher without
// details still has them.
const std::array<TChampExport, 40> ChampsProfesseurs = {{
    {1, "WinExportNumero", 7, &EcrireNumero, 6},
    {2, "WinExportCivil", 6, &CiviliteProfesseur},
    {3, "WinExporNOMC", 31, &NomProfesseur},
    {4, "WinExporPrenomC", 17, &PrenomProfesseur},
    {5, "WinExportApport", 8, &P::TexteQuotiteServiceProfesseurCourant, 7},
    {6, "WinExportOccupation", 8, &OccupationProfesseur, 7},
    {7, "WinExporPONDERE", 8, &P::TexteOccupationPondereeProfesseurCourant, 7},
    {8, "WinExporAHEC", 8, &P::TexteAHEProfesseurCourant, 7},
    {9, "WinExporAHEAC", 8, &P::TexteDechargeProfesseurCourant, 7},
    {10, "WinExporHSAC", 8, &HSAProfesseur, 7},
    {11, "WinExporDISCIPLI", 16, &DisciplineProfesseur},
    {12, "WinExporMH", 6, &P::TexteMaxHeuresParJourProfesseurCourant, 5},
    {13, "WinExportStatutC", 13, &P::StatutProfesseurCourant},
    {14, "WinExportAbsence", 6, &P::TexteDemiJourneesAbsenceProfesseurCourant, 5},
    {15, "WinExportABREV", 5, &AbrevProfesseur},
    {16, "WinExportEMail", 60, &EMailProfesseur},
    {17, "WinExportAccepteSMS", 1, &SMSProfesseur},
    {18, "WinImportExportNomJeuneFille", 30, &DesInfos<&NomJeuneFille>},
    {19, "WinImportExportAdresseC", 60, &DesInfos<&AdresseInfos>},
    {20, "WinImportExportCodePostalC", 5, &DesInfos<&CodePostalInfos>},
    {21, "WinImportExportVille", 30, &DesInfos<&VilleInfos>},
    {22, "WinImportExportTel1", 20, &DesInfos<&Tel1Infos>},
    {23, "WinImportExportTel2", 20, &DesInfos<&Tel2Infos>},
    {24, "WinImportExportDateNaisEleve", 10, &P::TexteDateNaissanceProfesseurCourant},
    {25, "WinImportExportLieuNaisEleve", 30, &LieuNaissanceProfesseur},
    {26, "WinImportExportNumeroINSEE", 13, &InseeProfesseur},
    {27, "WinImportExportDisciplineRecrut", 16, &DesInfos<&I::TexteDisciplineInfosProfesseurCourant>},
    {28, "WinImportExportDateAffectation", 10, &DesInfos<&I::TexteDateAffectationInfosProfesseurCourant>},
    {29, "WinImportExportModaliteAffectation", 25,
     &DesInfos<&I::LibelleModaliteAffectationInfosProfesseurCourant>},
    {30, "WinImportExportModaliteService", 25, &DesInfos<&I::LibelleModaliteServiceInfosProfesseurCourant>},
    {31, "WinImportExportDateInspection", 10, &DesInfos<&I::TexteDateInspectionInfosProfesseurCourant>},
    {32, "WinImportExportNoteInspection", 2, &NoteInspectionProfesseur},
    {33, "WinImportExportGradeC", 25, &DesInfos<&I::LibelleGradeInfosProfesseurCourant>},
    {34, "WinImportExportDateGradeC", 10, &DesInfos<&I::TexteDateGradeInfosProfesseurCourant>},
    {35, "WinImportExportEchelonGrade", 2, &DesInfos<&I::TexteEchelonGradeInfosProfesseurCourant>},
    {36, "WinImportExportDateEntreeEchelonC", 10, &P::TexteDateEntreeEchelonProfesseurCourant},
    {37, "WinImportExportProfesseurDiplomeC", 60, &DiplomeProfesseur},
    {38, "WinImportExportProfesseurFonction", 25, &DesInfos<&I::LibelleFonctionProfInfosProfesseurCourant>},
    {39, "WinImportExportProfesseurSupport", 10, &DesInfos<&I::TexteSupportInfosProfesseurCourant>},
    {40, "WinImportExportProfesseurNatureSupport", 25,
     &DesInfos<&I::LibelleNatureSupportInfosProfesseurCourant>},
}};

// ---- Students: the current student, his class, options and guardians.

TEleve Eleve() {
  // Returns a copy, or a default record when no student is current, so the functions below can
  // read a field without testing anything.
  const TEleve* e = WinEleve::Unite().NumeroCourant() ? WinEleve::Unite().Tampon() : nullptr;
  return e ? *e : TEleve{};
}
std::uint32_t NumeroEleve() { return WinEleve::Unite().NumeroCourant(); }

std::string NomEleve() { return Eleve().Nom; }
std::string PrenomEleve() { return Eleve().Prenom; }
// No date of birth is an empty cell, not the first day of the calendar.
std::string DateEleve() {
  const TDateTime date = Eleve().Date;
  return date == 0 ? std::string() : FormatDateTime(Regional().FormatDateCourt, date);
}
std::string ClasseEleve() {
  // The class is not read from the student's record but found through the relation between
  // students and resources.
  return NumeroEleve() ? WinRelationRessourceEleve::NomClasseDeLEleve(NumeroEleve()) : std::string();
}
std::string SexeEleve() { return Eleve().Sexe != 0 ? "F" : "G"; }
std::string LieuEleve() { return WinEleve::LieuEleveCourant(); }
std::string NationaliteEleve() {
  // The record holds the number of a country; 0 means none and gives an empty cell without a
  // lookup. The MEF number below is treated in the same way.
  const std::uint32_t pays = Eleve().Pays;
  return pays ? std::string(WinPays::NationalitePays(pays)) : std::string();
}
std::string NumeroNationalEleve() { return Eleve().NumeroNational; }
std::string EmailEleve() { return Eleve().Email; }
std::string FormationEleve() {
  const std::uint32_t mef = Eleve().MEF;
  return mef ? std::string(WinMEF::LibelleLongMEF(mef)) : std::string();
}
// A flag is written as "1" or "0" here, "OUI" or "NON" for the SMS columns and "VRAI" or "FAUX"
// for the convocations. These are fixed texts outside the translation, so the file's contents do
// not vary with the language.
std::string RedoublantEleve() { return Eleve().Redoublant ? "1" : "0"; }
std::string RegimeEleve() { return WinEleve::RegimeEleveCourant(); }
template <std::uint32_t Ordre>
std::string OptionEleve() {
  // The call moves the relation unit to the student's option of this rank, and the subject is then
  // read from that position. A student with two options thus gets empty cells for ranks 3 to 6.
  if (!NumeroEleve() || !WinRelationMatiereEleve::AllerALaRelationMatiereEleveDOrdre(NumeroEleve(), Ordre))
    return std::string();
  const std::uint32_t matiere = WinRelationMatiereEleve::MatiereRelationMatiereEleveCourante();
  return matiere ? std::string(WinMatiere::LibelleMatiere(matiere)) : std::string();
}
std::string SMSEleve() { return Eleve().AvecSMS ? "OUI" : "NON"; }
std::string TelephoneEleve() { return Eleve().Telephone; }
std::string Adresse1Eleve() { return Eleve().Adresse1; }
std::string Adresse2Eleve() { return Eleve().Adresse2; }
std::string CodePostalEleve() { return Eleve().CodePostal; }
std::string VilleEleve() { return WinEleve::VilleEleveCourant(); }

// A guardian's field: empty when the student has no such guardian.
template <int Rang, std::string (*Champ)()>
std::string DuResponsable() {
  if (!NumeroEleve()) return std::string();
  // Moves the guardian unit to the first or second guardian of the current student. Champ reads
  // whichever guardian is current, so it must not be called before this move has succeeded.
  const bool trouve = Rang == 1 ? WinResponsable::AllerAuResponsable1DeLEleveCourant()
                                : WinResponsable::AllerAuResponsable2DeLEleveCourant();
  return trouve ? Champ() : std::string();
}
std::string CiviliteResponsable() { return WinResponsable::CiviliteResponsableCourant(); }
std::string NomResponsable() { return WinResponsable::NomResponsableCourant(); }
std::string PrenomsResponsable() { return WinResponsable::PrenomsResponsableCourant(); }
std::string Adresse1Responsable() { return WinResponsable::Adresse1ResponsableCourant(); }
std::string Adresse2Responsable() { return WinResponsable::Adresse2ResponsableCourant(); }
std::string CodePostalResponsable() { return WinResponsable::CodePostalResponsableCourant(); }
std::string VilleResponsable() { return WinResponsable::VilleResponsableCourant(); }
std::string EMailResponsable() { return WinResponsable::EMailResponsableCourant(); }
std::string TelephoneResponsable() { return WinResponsable::TelephoneResponsableCourant(); }
std::string PortableResponsable() { return WinResponsable::TelephonePortableResponsableCourant(); }
std::string AutreTelephoneResponsable() { return WinResponsable::AutreTelephoneResponsableCourant(); }
std::string SMSResponsable() {
  // Relies on DuResponsable having made the guardian current; an absent record reads as "NON".
  const TResponsable* r = WinResponsable::Unite().Tampon();
  return r && r->AvecSMS ? "OUI" : "NON";
}
template <int Rang>
std::string ConvocationResponsable() {
  // This answer is asked for by student number and rank, not read from the guardian's record. The
  // column still goes through DuResponsable, so that a missing guardian gives an empty cell and
  // not "FAUX".
  const bool convoque = Rang == 1 ? WinResponsablesEleve::Responsable1ConvoqueEleve(NumeroEleve())
                                  : WinResponsablesEleve::Responsable2ConvoqueEleve(NumeroEleve());
  return convoque ? "VRAI" : "FAUX";
}

// The thirteen columns of a guardian, from code `premier` on.
#define ZEM_COLONNES_RESPONSABLE(premier, R)                                                    \
  {premier, "WinExportResp" #R "Civilite", 30, &DuResponsable<R, &CiviliteResponsable>},        \
      {premier + 1, "WinExportResp" #R "Nom", 30, &DuResponsable<R, &NomResponsable>},          \
      {premier + 2, "WinExportResp" #R "Prenoms", 30, &DuResponsable<R, &PrenomsResponsable>},  \
      {premier + 3, "WinExportResp" #R "Adresse1", 30, &DuResponsable<R, &Adresse1Responsable>}, \
      {premier + 4, "WinExportResp" #R "Adresse2", 30, &DuResponsable<R, &Adresse2Responsable>}, \
      {premier + 5, "WinExportResp" #R "CodePostal", 30, &DuResponsable<R, &CodePostalResponsable>}, \
      {premier + 6, "WinExportResp" #R "Ville", 30, &DuResponsable<R, &VilleResponsable>},      \
      {premier + 7, "WinExportResp" #R "Email", 30, &DuResponsable<R, &EMailResponsable>},      \
      {premier + 8, "WinExportResp" #R "Telephone", 30, &DuResponsable<R, &TelephoneResponsable>}, \
      {premier + 9, "WinExportResp" #R "TelPortable", 30, &DuResponsable<R, &PortableResponsable>}, \
      {premier + 10, "WinExportResp" #R "TelAutre", 30, &DuResponsable<R, &AutreTelephoneResponsable>}, \
      {premier + 11, "WinExportResp" #R "DestinataireConvocations", 30, &DuResponsable<R, &ConvocationResponsable<R>>}, \
      {premier + 12, "WinExportResp" #R "AccepteSMS", 1, &DuResponsable<R, &SMSResponsable>}

// The 24 columns of the student are followed by 13 for each guardian: codes 25 to 37, then 38 to
// 50, for a total of 50. A new column needs a larger array size, and a guardian column added to
// the macro also shifts the second guardian's first code.
const std::array<TChampExport, 50> ChampsEleves = {{
    {1, "WinExporNom", 26, &NomEleve},
    {2, "WinExporPrenom", 26, &PrenomEleve},
    {3, "WinExporDateNaiss", 11, &DateEleve},
    {4, "WinExporClasse", 17, &ClasseEleve},
    {5, "WinExporSexe", 5, &SexeEleve},
    {6, "WinExportLieuNaissanceEleve", 31, &LieuEleve},
    {7, "WinExporNationalite", 31, &NationaliteEleve},
    {8, "WinExporNoNational", 17, &NumeroNationalEleve},
    {9, "WinExporEmail", 61, &EmailEleve},
    {10, "WinExporFormation", 41, &FormationEleve},
    {11, "WinExporRedoublant", 1, &RedoublantEleve},
    {12, "WinExporRegime", 41, &RegimeEleve},
    {13, "WinExporOption1", 30, &OptionEleve<1>},
    {14, "WinExporOption2", 30, &OptionEleve<2>},
    {15, "WinExporOption3", 30, &OptionEleve<3>},
    {16, "WinExporOption4", 30, &OptionEleve<4>},
    {17, "WinExporOption5", 30, &OptionEleve<5>},
    {18, "WinExporOption6", 30, &OptionEleve<6>},
    {19, "WinExporAccepteSMSEleve", 1, &SMSEleve},
    {20, "WinExporTelephoneEleve", 30, &TelephoneEleve},
    {21, "WinExporAdresse1Eleve", 25, &Adresse1Eleve},
    {22, "WinExporAdresse2Eleve", 25, &Adresse2Eleve},
    {23, "WinExporCodePostalEleve", 5, &CodePostalEleve},
    {24, "WinExporVilleEleve", 30, &VilleEleve},
    ZEM_COLONNES_RESPONSABLE(25, 1),
    ZEM_COLONNES_RESPONSABLE(38, 2),
}};

#undef ZEM_COLONNES_RESPONSABLE

}  // namespace

// Pads on the left with spaces and never cuts: "12" to width 6 gets four spaces, while a text
// already as long as the width, or a width of 0 or less, leaves it unchanged.
std::string AlignerADroite(std::string texte, std::int32_t largeur) {
  if (static_cast<std::int64_t>(texte.size()) < largeur)
    texte.insert(0, static_cast<std::size_t>(largeur) - texte.size(), ' ');
  return texte;
}

// Writing the cell is what moves the counter, so it must be called once for each row, and a file
// without this column does not count its rows.
std::string EcrireNumero() { return IntToStr(++NumeroLigneExport); }

// Only a row of the groups list that is a group takes a new number; the class or part rows under
// it are numbered below that group.
std::string EcrireNumeroGroupe() { return NumeroSousLigne(GenreLigneGroupes == LigneGroupe); }
std::string EcrireNumeroClasse() { return NumeroSousLigne(GenreLigneClasses == 0); }

// Appends the name to a text that may already hold others, with the settings' separator between
// them. The record is whichever one is current in the unit of the given kind, so the caller moves
// that unit first.
void AjouterNomRessourceCourante(TGenreRessource genre, std::string& texte) {
  if (!texte.empty()) texte += WinImportExport::ParametresImportExport().SeparateurRessources.str();
  switch (genre) {
    case TGenreRessource::Professeur: {
      if (!WinProfesseur::Unite().NumeroCourant()) return;
      texte += std::string(WinProfesseur::NomProfesseurCourant());
      const std::string prenom = WinProfesseur::PrenomProfesseurCourant();
      if (AvecPrenom && !prenom.empty()) texte += "/" + prenom;
      return;
    }
    case TGenreRessource::Groupe: {
      const std::uint32_t groupe = WinGroupe::Unite().NumeroCourant();
      if (!groupe) return;
      texte += std::string(WinGroupe::NomGroupeCourant());
      if (!AvecComposantes) return;
      // The components are gathered in a text of their own, so the separator goes between them and
      // not after the opening brace. With "," as separator, a group G1 made of 3A and 3B gives
      // "G1{3A,3B}"; one without components gives "G1{}".
      std::string composantes;
      WinRelationGroupeComposante::ParcourirComposantesDuGroupe(
          groupe, [&](std::uint8_t g, std::uint32_t) {
            AjouterNomRessourceCourante(static_cast<TGenreRessource>(g), composantes);
            return false;
          });
      texte += "{" + composantes + "}";
      return;
    }
    case TGenreRessource::Classe:
      if (WinClasse::Unite().NumeroCourant()) texte += std::string(WinClasse::NomClasseCourante());
      return;
    case TGenreRessource::PartieDeClasse:
      if (WinPartieDeClasse::Unite().NumeroCourant())
        texte += WinPartieDeClasse::LibellePartieDeClasseCourante(NomCompletPartie ? 3 : 0);
      return;
    case TGenreRessource::Salle:
      if (WinSalle::Unite().NumeroCourant()) texte += std::string(WinSalle::NomSalleCourante());
      return;
    default:
      return;
  }
}

std::string EcrireNomGroupe() {
  std::string texte;
  // The flags are set before the name is built because AjouterNomRessourceCourante reads them.
  // Components shown as rows of their own are not repeated inside the group's name.
  AvecComposantes = NomsComplets() && !ComposantesEnLignes;
  NomCompletPartie = NomsComplets();
  AjouterNomRessourceCourante(GenreLigne(true), texte);
  return texte;
}

std::string EcrireNomClasse() {
  std::string texte;
  NomCompletPartie = NomsComplets();
  // The row may be a class or one of its parts; GenreLigne decides which unit the name is read
  // from.
  AjouterNomRessourceCourante(GenreLigne(false), texte);
  return texte;
}

// Replaces all the component's columns by those listed in the order, which ends at its first 0 or
// after nombreChamps entries. With the subjects table, the order 2, 1, 0, 4 gives the code column,
// then the number column, and never reaches 4.
void DeclarerColonnes(TFichierExport& composant, std::span<const TChampExport> table,
                      std::span<const std::int16_t> ordre, int nombreChamps) {
  composant.ViderColonnes();
  // A negative count is raised to 0 before the conversion, which would otherwise turn it into a
  // huge unsigned size; the smaller of the two sizes then keeps the loop inside the order.
  const std::size_t n = std::min(ordre.size(), static_cast<std::size_t>(std::max(nombreChamps, 0)));
  for (std::size_t i = 0; i < n && ordre[i] != 0; ++i) {
    const auto champ = std::find_if(table.begin(), table.end(),
                                    [&](const TChampExport& c) { return c.Code == ordre[i]; });
    // A code that the table does not have is passed over, and the columns after it are still
    // declared.
    if (champ == table.end()) continue;
    // The row is copied and the function below captures the copy: that function is kept by the
    // component, whereas the table may be the local one of DeclarerAvecNoms, gone once it returns.
    const TChampExport ligne = *champ;
    composant.AjouterColonne(
        Traduction::Traduire(ligne.Cle), vclexpor::varString, ligne.Largeur, 0,
        [ligne](std::int32_t, std::int32_t, std::int32_t, std::int32_t, bool&, std::string& resultat) {
          resultat = ligne.Ecrire();
          // The file type is read as each cell is written, so a change of that setting after the
          // columns were declared still counts. The title, in contrast, was translated once at the
          // declaration.
          if (ligne.Alignement > 0 && WinImportExport::ParametresImportExport().TypeFichier == 1)
            resultat = AlignerADroite(std::move(resultat), ligne.Alignement);
        });
  }
}

void DefinirColonnesMatieres(TFichierExport& composant, int nombreChamps) {
  DeclarerColonnes(composant, ChampsMatieres, WinImportExport::ParametresImportExport().OrdreMatieres,
                   nombreChamps);
}

void DefinirColonnesProfesseurs(TFichierExport& composant, int nombreChamps) {
  DeclarerColonnes(composant, ChampsProfesseurs,
                   WinImportExport::ParametresImportExport().OrdreProfesseurs, nombreChamps);
}

// The name column is wide enough for the full names when they are asked for.
template <std::size_t N>
void DeclarerAvecNoms(TFichierExport& composant, std::array<TChampExport, N> table,
                      std::span<const std::int16_t> ordre, int nombreChamps) {
  // The table was received by value, so this changes a local copy and the constant table keeps its
  // widths. The name column gets 255 characters for full names and 17 otherwise.
  for (TChampExport& champ : table)
    if (champ.Code == 2) champ.Largeur = NomsComplets() ? 255 : 17;
  DeclarerColonnes(composant, table, ordre, nombreChamps);
}

void DefinirColonnesGroupes(TFichierExport& composant, int nombreChamps) {
  DeclarerAvecNoms(composant, ChampsGroupes, WinImportExport::ParametresImportExport().OrdreGroupes,
                   nombreChamps);
}

void DefinirColonnesClasses(TFichierExport& composant, int nombreChamps) {
  DeclarerAvecNoms(composant, ChampsClasses, WinImportExport::ParametresImportExport().OrdreClasses,
                   nombreChamps);
}

void DefinirColonnesSalles(TFichierExport& composant, int nombreChamps) {
  DeclarerColonnes(composant, ChampsSalles, WinImportExport::ParametresImportExport().OrdreSalles,
                   nombreChamps);
}

void DefinirColonnesEleves(TFichierExport& composant, int nombreChamps) {
  DeclarerColonnes(composant, ChampsEleves, WinImportExport::ParametresImportExport().OrdreEleves,
                   nombreChamps);
}

// The one entry for all kinds of export: it passes the full length of the matching order and
// leaves DeclarerColonnes to stop at the first 0 in the tables of this file.
void DefinitionsColonnes(TFichierExport& composant, int genre) {
  auto& p = WinImportExport::ParametresImportExport();
  switch (genre) {
    case GenreMatieres: DefinirColonnesMatieres(composant, static_cast<int>(p.OrdreMatieres.size())); break;
    case GenreProfesseurs:
      DefinirColonnesProfesseurs(composant, static_cast<int>(p.OrdreProfesseurs.size()));
      break;
    case GenreGroupes: DefinirColonnesGroupes(composant, static_cast<int>(p.OrdreGroupes.size())); break;
    case GenreClasses: DefinirColonnesClasses(composant, static_cast<int>(p.OrdreClasses.size())); break;
    case GenreSalles: DefinirColonnesSalles(composant, static_cast<int>(p.OrdreSalles.size())); break;
    case GenreEleves: DefinirColonnesEleves(composant, static_cast<int>(p.OrdreEleves.size())); break;
    case GenreCours: DefinirColonnesCours(composant, static_cast<int>(p.OrdreCours.size())); break;
    case GenreServicesProfesseurs:
      DefinirColonnesServicesProfesseurs(composant, static_cast<int>(p.OrdreServicesDiscipline.size()));
      break;
    case GenreServicesClasses:
      DefinirColonnesServicesClasses(composant, static_cast<int>(p.OrdreServicesDiplome.size()));
      break;
    // An unknown kind leaves the component without columns, so those of an earlier export cannot
    // be used by mistake.
    default: composant.ViderColonnes(); break;
  }
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  InitialiserCours();
  Crochets::Declarer("WinExpor::Services", "zem_exchange_text", Services,
                     {ZEM_CROCHET(TServices, LignesProfesseurs, "WinAffProfesseur"),
                      ZEM_CROCHET(TServices, LignesGroupes, "WinAffGroupe"),
                      ZEM_CROCHET(TServices, LignesClasses, "WinAffClasse"),
                      ZEM_CROCHET(TServices, LignesSalles, "WinAffSalle"),
                      ZEM_CROCHET(TServices, HSAProfesseurCourant, "WinAffProfesseur"),
                      ZEM_CROCHET(TServices, ServicesAffiches, "WinAffService"),
                      ZEM_CROCHET(TServices, LignesServices, "WinAffService"),
                      ZEM_CROCHET(TServices, CoursFilsAffiches, "WinAffCours")});
  // The export covers weeks 1 to 52 until something narrows it.
  SemainesExport = TypeDomaineHebdomadaire::Intervalle(1, 52);
  // The counters start from zero again, but the row kinds and the name flags are not touched here;
  // they are set by whoever writes the rows.
  NumeroLigneExport = 0;
  IndiceSousLigne = 0;
  NombreSousLignes = 0;
}

void Finaliser() {}

namespace {
// The list lives in a static variable inside the function, created at the first call. The three
// functions below share it through the reference returned here.
std::vector<std::uint32_t>& CoursExport() {
  static std::vector<std::uint32_t> liste;
  return liste;
}
}  // namespace

// Fills the shared list with the numbers of the courses to export, replacing its former contents.
// Class councils are always left out, child courses unless asked for, and with multiEtablissement
// the courses that are not of the current establishment.
void ListerCoursExport(bool avecCoursFils, bool multiEtablissement) {
  std::vector<std::uint32_t>& liste = CoursExport();
  liste.clear();
  // The walk changes the current course, so its number is kept here and the course made current
  // again at the end.
  const std::uint32_t position = WinCours::Unite().NumeroCourant();
  WinCours::ParcourirCours(0, [&] {
    const TCours& c = *WinCours::Unite().Tampon();
    // Each branch returns false, for a course left out as for one kept, so the walk goes on to the
    // last course.
    if (c.StatutCours == WinCours::ConseilDeClasse) return false;
    if (!avecCoursFils && c.Parente == WinCours::CoursFils) return false;
    if (multiEtablissement && !WinCours::CoursCourantDeLEtablissementCourant(true)) return false;
    liste.push_back(WinCours::Unite().NumeroCourant());
    return false;
  });
  // The export thus follows increasing course numbers, whatever order the walk used.
  std::sort(liste.begin(), liste.end());
  // A position of 0 means that no course was current before, and there is nothing to go back to.
  if (position != 0) WinCours::AllerAuCours(position);
}

// Gives the list itself, not a copy: it is empty until ListerCoursExport has run, and a later call
// to that function or to LibererListeCoursExport changes what the caller is reading.
const std::vector<std::uint32_t>& ListeCoursExport() { return CoursExport(); }

// Swapping with an empty temporary hands the storage over to be freed at once; clear() would empty
// the list but keep its capacity.
void LibererListeCoursExport() { std::vector<std::uint32_t>().swap(CoursExport()); }

}  // namespace zem::WinExpor
