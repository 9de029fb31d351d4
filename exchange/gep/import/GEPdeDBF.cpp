/*
 * Builds a catalogue of data sets and DBF files joined by strong and weak links, then reads the
 * chosen sets into the base with what they depend on first. ConstruireCatalogueGEP picks a layout
 * from the current operation, locates each file on disk and records the links; LireFichiersGEP
 * then walks the entries by number and hands the DBF files to the readers of the other import
 * modules. The catalogue, the flags of the reading and the establishment of the import are
 * variables of this unit, shared by all its functions, so a single import can run at a time. The
 * catalogue must exist before EtablissementDeLImport, ControlerDatesFichiers and LireFichiersGEP,
 * which look their entries up in it. A conversion error or a refused date check abandons the
 * reading, and the error also restores the state saved before the tables were emptied.
 */
#include "exchange/gep/import/GEPdeDBF.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/LecteursGEPEleves.h"
#include "exchange/gep/import/LecteursGEPEtablissement.h"
#include "exchange/gep/import/LecteursGEPProfesseurs.h"
#include "exchange/gep/import/LecteursGEPStructure.h"
#include "framework/Crochets.h"
#include "framework/Exceptions.h"
#include "framework/FIO.h"
#include "framework/Format.h"
#include "framework/PagesDeCode.h"
#include "framework/Registre.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinDivisionGEP.h"
#include "store/Xi.h"

namespace zem::GEPdeDBF {
namespace {

namespace E = WinEtablissement;

// Registered by Initialiser. The "%s" of the first text receives the source name given to
// TraduireFormat in ControlerDatesFichiers, so a translation has to keep it.
const Traduction::TTexte Textes[] = {
    {"GEPdeDBFFichiersDatesDifferentes_S",
     "Tous les fichiers %s n'ont pas la même date ou la même heure !"},
    {"GEPdeDBFPoursuivreCorrespondance",
     "Souhaitez-vous tout de même poursuivre la mise en correspondance ?"},
    // A student's guardians, as the civility of its first one may name them.
    {"GepDeDBFMEtMme", "M. et Mme"},
};

// ---- The catalogue's two stores

std::map<std::uint32_t, TEntreeCatalogueGEP> Entrees;  // by record number
// Last number given out. Ajouter increments it before use, so numbers begin at 1 and 0 is free to
// mean "no entry" in ChercherEntree, AjouterLien and Ajouter.
std::uint32_t DernierNumero = 0;
std::vector<TDependanceGEP> Liens;  // by (Ensemble, Cible), unique
// Counts files located on disk, not data sets, at the time the catalogue is built.
std::uint32_t FichiersTrouves = 0;
// While false, AjouterLien refuses weak links, so a set whose sole file link is weak ends up
// leaving the catalogue.
bool AvecComplementaires = false;
std::string DossierCatalogue;  // the folder chosen

// ---- State of a reading
bool MEFAtteint = false;
// This flag and the next are raised from outside through the Noter functions and lowered again at
// the start of each reading.
bool DisciplinesCreees = false;
bool CalendrierDejaLu = false;
// True when the date check was refused or a conversion failed; it tells the caller why
// LireFichiersGEP returned false.
bool Abandon = false;
// Entry numbers in the order their reading ended: a set comes after the targets it read. Missing
// files and unavailable sets are not entered.
std::vector<std::uint32_t> Lues;
// 0 while no establishment is chosen; EtablissementImport then falls back on the main one.
std::uint32_t Etablissement = 0;

// The file of that name in that one folder, whatever its case (the name as
// written first); empty when none, or when the entry is no file.
std::string DansLeDossier(const std::string& dossier, std::string_view nom) {
  // An empty folder stands for the root, which keeps the join from producing a relative path.
  const std::optional<std::string> trouve =
      FIO::TrouverEntree(FIO::JoindreChemin(dossier.empty() ? "/" : dossier, nom));
  // The paths are held in the ANSI code page while stat expects UTF-8, hence the conversion for
  // this call alone; the ANSI form is what is returned. A directory bearing the name of a DBF file
  // is refused by the S_ISREG test.
  struct stat etat {};
  if (!trouve || ::stat(PagesDeCode::AnsiVersUtf8(*trouve).c_str(), &etat) != 0 ||
      !S_ISREG(etat.st_mode))
    return {};
  return *trouve;
}

// Strips spaces at both ends and keeps the inner ones; tabs are not touched. "  AB C " starts at 2
// and ends at 5, so 4 characters are kept: "AB C". A text of spaces alone gives an empty string.
std::string SansBlancs(std::string_view t) {
  const std::size_t debut = t.find_first_not_of(' ');
  if (debut == std::string_view::npos) return {};
  return std::string(t.substr(debut, t.find_last_not_of(' ') - debut + 1));
}

// Returns the new number, or 0 when the name is taken, in which case the earlier entry is left as
// it was. The name is cut to 30 bytes before the comparison, so uniqueness holds on the cut form,
// and ChercherEntree compares with that form too: names in the catalogue tables have to fit in 30
// bytes.
std::uint32_t Ajouter(TEntreeCatalogueGEP e) {
  e.Nom = e.Nom.substr(0, 30);
  e.Libelle = e.Libelle.substr(0, 30);
  for (const auto& [n, autre] : Entrees)
    if (autre.Nom == e.Nom) return 0;  // the name's index is unique
  // Numbers follow the order of adding, and the map iterates by number. The order of the names in
  // a catalogue therefore becomes the reading order.
  Entrees[++DernierNumero] = std::move(e);
  return DernierNumero;
}

// For a data set, Present means "chosen" rather than "found on disk". The three student sets start
// unchosen unless the operation is one of the two student operations; the other sets start chosen.
void AjouterEnsemble(const char* nom, std::uint8_t operation) {
  TEntreeCatalogueGEP e;
  e.Nom = nom;
  const std::string_view n(nom);
  e.Present = (n != "Elèves" && n != "Responsables" && n != "Liens Groupes/Elève") ||
              operation == GEPStruc::OperationNouveauxEleves || operation == GEPStruc::OperationEleves;
  Ajouter(std::move(e));
}

void AjouterFichier(const std::string& dossier, const std::string& nom, bool date,
                    const char* libelle, TLecteurGEP lecteur) {
  TEntreeCatalogueGEP e;
  e.EstFichier = true;
  e.Nom = nom;
  e.DateControlee = date;
  e.Libelle = libelle;
  e.Lecteur = lecteur;
  // The path found may lie in a parent of the chosen folder, since the search climbs.
  e.Chemin = ChercherFichierGEP(dossier, nom);
  e.Present = !e.Chemin.empty();
  if (e.Present) {
    e.DateFichier = FIO::DateFichier(e.Chemin);
    ++FichiersTrouves;
  } else {
    // A file that is not found keeps its entry, with the path where it was expected, so that the
    // links to it still resolve and Indisponible can report the sets that need it.
    e.Chemin = dossier + "/" + nom;
  }
  Ajouter(std::move(e));
}

// Records a link once and tells whether it was added. An end at 0, meaning a name absent from the
// catalogue, is ignored silently; the catalogue tables count on this for sets that were taken out.
bool AjouterLien(std::uint32_t ensemble, std::uint32_t cible, bool forte) {
  if (ensemble == 0 || cible == 0) return false;
  if (!forte && !AvecComplementaires) return false;
  // The first link between two entries wins, with its strength. In CatalogueEleves, "Liens
  // MEF/matière" names "F_PRG.DBF" first as strong, then as weak: the strong link stays.
  for (const TDependanceGEP& l : Liens)
    if (l.Ensemble == ensemble && l.Cible == cible) return false;
  Liens.push_back({forte, ensemble, cible});
  return true;
}

// ---- The catalogues as data

struct TFichierDef {
  // Null in what DefinitionFichier returns, as its caller already holds the name.
  const char* Nom;
  // Whether the file's date takes part in the comparison of ControlerDatesFichiers.
  bool Date;
  const char* Libelle;
  TLecteurGEP Lecteur;
};

// Every file of the complete layout, in the reading order, with its reader.
const TFichierDef FichiersComplets[] = {
    {"F_UAA.DBF", false, "(Identité Etablissement)", &LecteursGEPEtablissement::LireF_UAA},
    {"F_UAM.DBF", false, "(Type Etablissement)", &LecteursGEPEtablissement::LireF_UAM},
    {"X_CST.DBF", true, "(Constantes)", &LecteursGEPEtablissement::LireX_CST},
    {"X_TMT.DBF", true, "(Liste des matières)", &LecteursGEPEtablissement::LireX_TMT},
    {"F_TMT.DBF", false, "(Si matière ETP)", &LecteursGEPEtablissement::LireF_TMT},
    {"X_ALT.DBF", true, "(Liste des alternances)", &LecteursGEPEtablissement::LireX_ALT},
    {"X_TMC.DBF", true, "(Liste des modalités)", &LecteursGEPEtablissement::LireX_TMC},
    {"X_IND.DBF", true, "(Liste des professeurs)", &LecteursGEPProfesseurs::LireX_IND},
    {"F_TSA.DBF", false, "(AHE)", &LecteursGEPProfesseurs::LireF_TSA},
    {"F_TGR.DBF", false, "(grades)", &LecteursGEPProfesseurs::LireF_TGR},
    {"F_TMO.DBF", false, "(modalités de service)", &LecteursGEPProfesseurs::LireF_TMO},
    {"F_TMA.DBF", false, "(modalités d'affectation)", &LecteursGEPProfesseurs::LireF_TMA},
    {"F_TFC.DBF", false, "(fonctions)", &LecteursGEPProfesseurs::LireF_TFC},
    {"F_SAF.DBF", false, "(natures de support)", &LecteursGEPProfesseurs::LireF_SAF},
    {"F_OCC.DBF", false, "(supports)", &LecteursGEPProfesseurs::LireF_OCC},
    {"F_ECH.DBF", false, "(grades)", &LecteursGEPProfesseurs::LireF_ECH},
    {"F_NTE.DBF", false, "(inspection)", &LecteursGEPProfesseurs::LireF_NTE},
    {"F_MSE.DBF", false, "(modalites de service)", &LecteursGEPProfesseurs::LireF_MSE},
    {"F_WIND.DBF", false, "(liens avec professeur)", &LecteursGEPProfesseurs::LireF_WIND},
    {"F_WVSD.DBF", false, "(AHE-E)", &LecteursGEPProfesseurs::LireF_WVSD},
    {"F_AFF.DBF", false, "(modalites d'affectation)", &LecteursGEPProfesseurs::LireF_AFF},
    {"F_AGT.DBF", false, "(grades)", &LecteursGEPProfesseurs::LireF_AGT},
    {"X_DIV.DBF", true, "(Liste des classes)", &LecteursGEPStructure::LireX_DIV},
    {"X_GRO.DBF", true, "(Liste des groupes)", &LecteursGEPStructure::LireX_GRO},
    {"X_GPD.DBF", true, "(Liens groupes/classes)", &LecteursGEPStructure::LireX_GPD},
    {"X_TIH.DBF", true, "(Liste des indemnités P.P.)", &LecteursGEPStructure::LireX_TIH},
    {"X_MEF.DBF", true, "(Liste des MEF)", &LecteursGEPStructure::LireX_MEF},
    {"X_DAF.DBF", true, "(Liens MEF/classe)", &LecteursGEPStructure::LireX_DAF},
    {"X_PRG.DBF", true, "(Liens MEF/matière)", &LecteursGEPStructure::LireX_PRG},
    {"F_PRG.DBF", false, "(Durée service, min, max et dédoublée)", &LecteursGEPStructure::LireF_PRG},
    {"F_TCDP.DBF", false, "(Lieux)", &LecteursGEPEleves::LireF_TCDP},
    {"F_TABN.DBF", false, "(Régime)", &LecteursGEPEleves::LireF_TABN},
    {"F_ERE.DBF", false, "(Responsables des élèves)", &LecteursGEPEleves::LireF_ERE},
    {"F_ELE.DBF", false, "(Liste des élèves)", &LecteursGEPEleves::LireF_ELE},
    {"F_EAG.DBF", false, "(Liens Groupes/Elève)", &LecteursGEPEleves::LireF_EAG},
    {"X_SAL.DBF", true, "(Liste des salles)", &LecteursGEPEtablissement::LireX_SAL},
    {"X_MEN.DBF", true, "(Liste des services)", &LecteursGEPStructure::LireX_MEN},
    {"F_MEN.DBF", false, "(Discipline des services)", &LecteursGEPStructure::LireF_MEN},
    {"F_TDI.DBF", false, "(Libellé discipline)", &LecteursGEPEtablissement::LireF_TDI},
    {"F_CAL.DBF", false, "(Calendrier)", &LecteursGEPEtablissement::LireF_CAL},
};

// Compares the exact spelling, capitals included. An unknown name throws, so a catalogue naming a
// file without a row in the table fails while it is built rather than during the reading.
const TFichierDef& Fichier(std::string_view nom) {
  for (const TFichierDef& f : FichiersComplets)
    if (nom == f.Nom) return f;
  throw EZem("fichier GEP inconnu");
}

// The fourteen administrative files of the teachers, "F_TSA.DBF" first.
constexpr std::size_t PremierAdministratif = 8, NombreAdministratifs = 14;

// A link by names, turned into numbers once all the entries exist. The target may be a file or
// another data set.
struct TLienDef {
  const char* Ensemble;
  const char* Cible;
  // When strong, a missing or unchosen target makes the set unavailable; when weak, the set is
  // read without it.
  bool Forte;
};

// A catalogue in plain names. The order of the sets matters, since it gives the order of the
// reading.
struct TCatalogueDef {
  std::vector<const char*> Ensembles;
  std::vector<std::string> Fichiers;
  std::vector<TLienDef> Liens;
};

// The widest catalogue. "Libellés disciplines" and "Calendrier" have a weak link to their file and
// no other, so without the complementary files they are dropped at the end of
// ConstruireCatalogueGEP.
TCatalogueDef CatalogueComplet(bool avecConstantes) {
  TCatalogueDef c;
  c.Ensembles = {"Etablissement", "Constantes", "Matières", "Alternances", "Modalités",
                 "Professeurs", "Classes", "Groupes", "Liens groupe/classe", "Indemnités P.P.",
                 "MEF", "Liens MEF/classe", "Liens MEF/matière", "Responsables", "Elèves",
                 "Liens Groupes/Elève", "Salles", "Services", "Libellés disciplines", "Calendrier"};
  for (const TFichierDef& f : FichiersComplets) c.Fichiers.emplace_back(f.Nom);
  c.Liens = {{"Constantes", "X_CST.DBF", true}, {"Matières", "X_TMT.DBF", true},
             {"Matières", "F_TMT.DBF", false}, {"Alternances", "X_ALT.DBF", true},
             {"Modalités", "X_TMC.DBF", true}, {"Professeurs", "X_IND.DBF", true}};
  // Takes rows 8 to 21 of FichiersComplets, "F_TSA.DBF" to "F_AGT.DBF". A row inserted or moved
  // before or among them shifts this range, and the two constants must follow.
  for (std::size_t i = 0; i < NombreAdministratifs; ++i)
    c.Liens.push_back({"Professeurs", FichiersComplets[PremierAdministratif + i].Nom, false});
  const std::vector<TLienDef> suite = {
      {"Classes", "X_DIV.DBF", true},          {"Classes", "Professeurs", false},
      {"Groupes", "X_GRO.DBF", true},          {"Liens groupe/classe", "X_GPD.DBF", true},
      {"Liens groupe/classe", "Groupes", true}, {"Liens groupe/classe", "Classes", true},
      {"Indemnités P.P.", "X_TIH.DBF", true},  {"MEF", "X_MEF.DBF", true},
      {"MEF", "Indemnités P.P.", false},       {"Liens MEF/classe", "X_DAF.DBF", true},
      {"Liens MEF/classe", "MEF", true},       {"Liens MEF/classe", "Classes", true},
      {"Liens MEF/matière", "X_PRG.DBF", true}, {"Liens MEF/matière", "F_PRG.DBF", false},
      {"Liens MEF/matière", "MEF", true},      {"Liens MEF/matière", "Matières", true},
      {"Elèves", "F_TCDP.DBF", false},         {"Elèves", "F_TABN.DBF", false},
      {"Elèves", "Classes", false},            {"Elèves", "Matières", false},
      {"Elèves", "MEF", false},                {"Elèves", "Responsables", false},
      {"Elèves", "F_ELE.DBF", true},           {"Liens Groupes/Elève", "F_EAG.DBF", true},
      {"Liens Groupes/Elève", "Groupes", true}, {"Liens Groupes/Elève", "Elèves", true},
      {"Responsables", "F_ERE.DBF", true},     {"Salles", "X_SAL.DBF", true},
      {"Services", "X_MEN.DBF", true},         {"Services", "F_MEN.DBF", false},
      {"Services", "Matières", true},          {"Services", "Modalités", false},
      {"Services", "Professeurs", true},       {"Services", "Classes", true},
      {"Services", "Groupes", true},           {"Libellés disciplines", "F_TDI.DBF", false},
      {"Etablissement", "F_UAA.DBF", true},    {"Etablissement", "F_UAM.DBF", true},
      {"Calendrier", "F_CAL.DBF", false}};
  c.Liens.insert(c.Liens.end(), suite.begin(), suite.end());
  // The link from "Constantes" to "X_CST.DBF" may remain in the list: neither name is found any
  // more, so AjouterLien receives 0 and drops it.
  if (!avecConstantes) {
    std::erase_if(c.Ensembles, [](const char* e) { return std::string_view(e) == "Constantes"; });
    std::erase(c.Fichiers, "X_CST.DBF");
  }
  return c;
}

// Every link is strong here, so the choice of complementary files changes nothing. "F_MEN.DBF",
// which is optional in the complete catalogue, becomes necessary for "Services".
TCatalogueDef CatalogueCorrespondance() {
  TCatalogueDef c;
  c.Ensembles = {"Etablissement", "Constantes", "Matières", "Alternances", "Modalités",
                 "Professeurs", "Classes", "Groupes", "Liens groupe/classe", "Indemnités P.P.",
                 "MEF", "Liens MEF/classe", "Liens MEF/matière", "Salles", "Services"};
  c.Fichiers = {"F_UAA.DBF", "X_CST.DBF", "X_TMT.DBF", "X_ALT.DBF", "X_TMC.DBF", "X_IND.DBF",
                "X_DIV.DBF", "X_GRO.DBF", "X_GPD.DBF", "X_TIH.DBF", "X_MEF.DBF", "X_DAF.DBF",
                "X_PRG.DBF", "X_SAL.DBF", "X_MEN.DBF", "F_MEN.DBF"};
  c.Liens = {{"Etablissement", "F_UAA.DBF", true},  {"Constantes", "X_CST.DBF", true},
             {"Matières", "X_TMT.DBF", true},        {"Alternances", "X_ALT.DBF", true},
             {"Modalités", "X_TMC.DBF", true},       {"Professeurs", "X_IND.DBF", true},
             {"Classes", "X_DIV.DBF", true},         {"Groupes", "X_GRO.DBF", true},
             {"Indemnités P.P.", "X_TIH.DBF", true}, {"MEF", "X_MEF.DBF", true},
             {"Salles", "X_SAL.DBF", true},          {"Liens groupe/classe", "X_GPD.DBF", true},
             {"Liens groupe/classe", "Groupes", true}, {"Liens groupe/classe", "Classes", true},
             {"Liens MEF/classe", "X_DAF.DBF", true}, {"Liens MEF/classe", "MEF", true},
             {"Liens MEF/classe", "Classes", true},  {"Liens MEF/matière", "X_PRG.DBF", true},
             {"Liens MEF/matière", "MEF", true},     {"Liens MEF/matière", "Matières", true},
             {"Services", "X_MEN.DBF", true},        {"Services", "F_MEN.DBF", true},
             {"Services", "Matières", true},         {"Services", "Professeurs", true},
             {"Services", "Classes", true},          {"Services", "Groupes", true}};
  return c;
}

// The administrative files hang on weak links, so they are linked, and hence read, only when
// complementary files are asked for.
TCatalogueDef CatalogueProfesseurs() {
  TCatalogueDef c;
  c.Ensembles = {"Etablissement", "Professeurs"};
  c.Fichiers = {"F_UAA.DBF", "X_IND.DBF"};
  c.Liens = {{"Etablissement", "F_UAA.DBF", true}, {"Professeurs", "X_IND.DBF", true}};
  for (std::size_t i = 0; i < NombreAdministratifs; ++i) {
    c.Fichiers.emplace_back(FichiersComplets[PremierAdministratif + i].Nom);
    c.Liens.push_back({"Professeurs", FichiersComplets[PremierAdministratif + i].Nom, false});
  }
  return c;
}

// The student operations read the structure tables in their F_ form, with the
// readers of their X_ form.
const char* const FormesF[] = {"TMT.DBF", "DIV.DBF", "MEF.DBF", "DAF.DBF",
                               "PRG.DBF", "GRO.DBF", "GPD.DBF"};

TCatalogueDef CatalogueEleves() {
  TCatalogueDef c;
  c.Ensembles = {"Etablissement", "Matières", "Classes", "MEF", "Liens MEF/classe",
                 "Liens MEF/matière", "Groupes", "Liens groupe/classe", "Responsables", "Elèves",
                 "Liens Groupes/Elève"};
  c.Fichiers = {"F_UAA.DBF"};
  // "TMT.DBF" becomes "F_TMT.DBF", the same spelling that FichierStructure returns to callers
  // during the student operations.
  for (const char* f : FormesF) c.Fichiers.push_back(Format("F_%s", f));
  for (const char* f : {"F_TCDP.DBF", "F_TABN.DBF", "F_ERE.DBF", "F_ELE.DBF", "F_EAG.DBF"})
    c.Fichiers.emplace_back(f);
  c.Liens = {{"Etablissement", "F_UAA.DBF", true},  {"Matières", "F_TMT.DBF", true},
             {"Classes", "F_DIV.DBF", true},        {"MEF", "F_MEF.DBF", true},
             {"Groupes", "F_GRO.DBF", true},        {"Liens MEF/classe", "F_DAF.DBF", true},
             {"Liens MEF/classe", "MEF", true},     {"Liens MEF/classe", "Classes", true},
             {"Liens MEF/matière", "F_PRG.DBF", true}, {"Liens MEF/matière", "F_PRG.DBF", false},
             {"Liens MEF/matière", "MEF", true},    {"Liens MEF/matière", "Matières", true},
             {"Liens groupe/classe", "F_GPD.DBF", true}, {"Liens groupe/classe", "Groupes", true},
             {"Liens groupe/classe", "Classes", true}, {"Elèves", "F_TCDP.DBF", false},
             {"Elèves", "F_TABN.DBF", false},       {"Elèves", "Classes", false},
             {"Elèves", "Matières", false},         {"Elèves", "MEF", false},
             {"Elèves", "Responsables", false},     {"Elèves", "F_ELE.DBF", true},
             {"Liens Groupes/Elève", "F_EAG.DBF", true}, {"Liens Groupes/Elève", "Groupes", true},
             {"Liens Groupes/Elève", "Elèves", true}, {"Responsables", "F_ERE.DBF", true}};
  return c;
}

// Has no "Etablissement" set, so with this layout EtablissementDeLImport reads no number from the
// files and decides by the establishments already in the base.
TCatalogueDef CatalogueReduit() {
  TCatalogueDef c;
  c.Ensembles = {"Matières", "Professeurs", "Classes", "Groupes", "Liens groupe/classe",
                 "Salles", "Services"};
  c.Fichiers = {"X_TMT.DBF", "X_IND.DBF", "X_DIV.DBF", "X_GRO.DBF",
                "X_GPD.DBF", "X_SAL.DBF", "X_MEN.DBF"};
  c.Liens = {{"Matières", "X_TMT.DBF", true},      {"Professeurs", "X_IND.DBF", true},
             {"Classes", "X_DIV.DBF", true},       {"Groupes", "X_GRO.DBF", true},
             {"Liens groupe/classe", "X_GPD.DBF", true}, {"Salles", "X_SAL.DBF", true},
             {"Services", "X_MEN.DBF", true},      {"Liens groupe/classe", "Groupes", true},
             {"Liens groupe/classe", "Classes", true}, {"Services", "Matières", true},
             {"Services", "Professeurs", true},    {"Services", "Classes", true},
             {"Services", "Groupes", true}};
  return c;
}

// The description of a file of a catalogue: its own, or, for the F_ form of
// a structure table, its description and date check with the X_ form's
// reader.
TFichierDef DefinitionFichier(const std::string& nom, bool formeF) {
  // In the student catalogue, "F_TMT.DBF" gets the reader of "X_TMT.DBF", although the table also
  // has a row of its own for "F_TMT.DBF" with another reader. The flag has to be tested first for
  // that reason. Names outside FormesF, such as "F_ELE.DBF", fall through to their own row.
  if (formeF) {
    for (const char* f : FormesF)
      if (nom == Format("F_%s", f)) {
        const TFichierDef& x = Fichier(Format("X_%s", f));
        return {nullptr, true, x.Libelle, x.Lecteur};
      }
  }
  const TFichierDef& d = Fichier(nom);
  return {nullptr, d.Date, d.Libelle, d.Lecteur};
}

// Looks at direct links only: a set linked to nothing but other sets does not count as reading a
// file. The count test comes before the brackets because operator[] would create an entry for an
// unknown number.
bool LieAUnFichier(std::uint32_t ensemble) {
  for (const TDependanceGEP& l : Liens)
    if (l.Ensemble == ensemble && Entrees.count(l.Cible) && Entrees[l.Cible].EstFichier) return true;
  return false;
}

// Removes an entry and, recursively, everything it links to, files and sets alike, even when
// another set links to the same target. ConstruireCatalogueGEP therefore checks the remaining sets
// again after each call.
void Retirer(std::uint32_t numero) {
  if (!Entrees.count(numero)) return;
  // The targets are copied first because the recursive calls erase from Liens, which would
  // invalidate a loop running over it.
  std::vector<std::uint32_t> cibles;
  for (const TDependanceGEP& l : Liens)
    if (l.Ensemble == numero) cibles.push_back(l.Cible);
  // Removed first, so that a loop of links ends.
  Entrees.erase(numero);
  for (const std::uint32_t c : cibles) Retirer(c);
  // Purges the links that lost either end, so that each link left joins two existing entries.
  std::erase_if(Liens, [](const TDependanceGEP& l) {
    return !Entrees.count(l.Ensemble) || !Entrees.count(l.Cible);
  });
}

// Strong targets, recursively, with a guard against loops of links.
bool Indisponible(std::uint32_t numero, std::set<std::uint32_t>& vus) {
  // An unknown number, an unchosen set or a missing file is unavailable. A file that is present
  // ends the walk, and a set already visited answers false so that the rest of the walk decides.
  // With "Groupes" unchosen, "Services" is unavailable through its strong link; with "Modalités"
  // unchosen it stays available, that link being weak.
  const auto e = Entrees.find(numero);
  if (e == Entrees.end()) return true;
  if (!e->second.Present) return true;
  if (e->second.EstFichier || !vus.insert(numero).second) return false;
  for (const TDependanceGEP& l : Liens)
    if (l.Ensemble == numero && l.Forte && Indisponible(l.Cible, vus)) return true;
  return false;
}

// Minutes between two dates as days × 1440 + hours × 60 + minutes.
std::int64_t MinutesEntre(TDateTime a, TDateTime b) {
  // The order of the two dates does not matter, and seconds are dropped: a gap of 1.5 days gives 1
  // × 1440 + 12 × 60 = 2160, and 15 min 40 s gives 15.
  const double ecart = std::fabs(a - b);
  const double jours = std::floor(ecart);
  int h = 0, m = 0, s = 0, ms = 0;
  DecodeTime(ecart - jours, h, m, s, ms);
  return static_cast<std::int64_t>(jours) * 1440 + h * 60 + m;
}

// A data set not chosen links to the entry.
bool LieParEnsembleNonChoisi(std::uint32_t numero) {
  // One unchosen set is enough, even when a chosen one reads the same file.
  for (const TDependanceGEP& l : Liens)
    if (l.Cible == numero && Entrees.count(l.Ensemble) && !Entrees[l.Ensemble].Present) return true;
  return false;
}

bool DejaLue(std::uint32_t numero) {
  return std::find(Lues.begin(), Lues.end(), numero) != Lues.end();
}

// Reads an entry after its targets, and at most once per reading, since several sets may link to
// the same one.
void LireEntree(std::uint32_t numero) {
  if (DejaLue(numero)) return;
  TEntreeCatalogueGEP& e = Entrees[numero];
  if (e.EstFichier) {
    // A missing file is skipped without being noted in Lues. It can get here through a weak link;
    // a strong one would have made the set unavailable beforehand.
    if (!e.Present) return;
    if (e.Lecteur) {
      const TLecteurGEP lecteur = e.Lecteur;
      // The readers count on this setting; CodeDivision is the one place that changes it during a
      // reading, and it puts it back to true.
      DBase::SupprimerBlancs = true;
      DBase::LireDBase(e.Chemin, [lecteur](TFichierDBase& f) {
        // Made current before each call of the reader, so that a reader which moved to another
        // establishment does not affect the next call.
        E::AllerALEtablissement(Etablissement);
        lecteur(f);
        return false;
      });
    }
    Lues.push_back(numero);
    return;
  }
  // Tested before any target is read, so an unavailable set causes no partial reading of its
  // files.
  if (EntreeIndisponible(numero)) return;
  std::vector<std::uint32_t> cibles;
  for (const TDependanceGEP& l : Liens)
    if (l.Ensemble == numero) cibles.push_back(l.Cible);
  // Sets were added before files and so have smaller numbers: the sets a set depends on are read
  // before its own files. In the complete catalogue "Classes" reads "Professeurs", number 6,
  // before "X_DIV.DBF", whose number is above 20, and class records can refer to teachers already
  // there.
  std::sort(cibles.begin(), cibles.end());
  for (const std::uint32_t c : cibles) LireEntree(c);
  Lues.push_back(numero);
}

}  // namespace

// ---- The catalogue

std::string ChercherFichierGEP(const std::string& dossier, std::string_view nom) {
  // Trailing slashes go first, otherwise the first climb would only remove the slash and search
  // the same folder twice. The root keeps its own.
  std::string d = dossier;
  while (d.size() > 1 && d.back() == '/') d.pop_back();
  // Searches the folder, then each parent, and the nearest match wins. "/a/b/" is tried as "/a/b",
  // "/a", then "/". A relative path such as "a/b" stops after "a", which has no slash left.
  for (;;) {
    const std::string trouve = DansLeDossier(d, nom);
    if (!trouve.empty()) return trouve;
    const std::size_t p = d.find_last_of('/');
    if (d.empty() || d == "/" || p == std::string::npos) return {};
    d = p == 0 ? "/" : d.substr(0, p);
  }
}

// Numbers start again at 1 afterwards, so a number kept from an earlier catalogue may designate
// another entry. Pointers from EntreeCatalogue and the links obtained from Dependances are no
// longer valid either. The state of the last reading is left alone.
void LibererCatalogueGEP() {
  Entrees.clear();
  Liens.clear();
  DernierNumero = 0;
  FichiersTrouves = 0;
  DossierCatalogue.clear();
}

// Returns false only when no operation is set, and the previous catalogue then survives. An
// operation without a branch for the current layout gives an empty catalogue and still returns
// true.
bool ConstruireCatalogueGEP(const std::string& dossier, bool avecFichiersComplementaires) {
  const std::uint8_t operation = GEPStruc::OperationGEP;
  if (operation == 0) return false;
  LibererCatalogueGEP();
  AvecComplementaires = avecFichiersComplementaires;
  DossierCatalogue = dossier;
  TCatalogueDef c;
  bool formeF = false;
  // The reduced layout is tested before the operation, so "Correspondance" has two catalogues, one
  // for each layout.
  if (GEPStruc::DispositionGEP == GEPStruc::DispositionReduite) {
    if (operation == GEPStruc::OperationNouvelleBase || operation == GEPStruc::OperationCorrespondance)
      c = CatalogueReduit();
  } else if (operation == GEPStruc::OperationPrevisionnel || operation == GEPStruc::OperationDeuxiemeEtablissement) {
    c = CatalogueComplet(operation == GEPStruc::OperationPrevisionnel);
  } else if (operation == GEPStruc::OperationCorrespondance) {
    c = CatalogueCorrespondance();
  } else if (operation == GEPStruc::OperationProfesseurs) {
    c = CatalogueProfesseurs();
  } else if (operation == GEPStruc::OperationNouveauxEleves || operation == GEPStruc::OperationEleves) {
    c = CatalogueEleves();
    formeF = true;
  }
  // Sets first, files next, links last: the links look both ends up by name, and the numbers fix
  // the reading order.
  for (const char* e : c.Ensembles) AjouterEnsemble(e, operation);
  for (const std::string& f : c.Fichiers) {
    const TFichierDef d = DefinitionFichier(f, formeF);
    AjouterFichier(dossier, f, d.Date, d.Libelle, d.Lecteur);
  }
  for (const TLienDef& l : c.Liens) AjouterLien(ChercherEntree(l.Ensemble), ChercherEntree(l.Cible), l.Forte);
  // A data set that reads no file goes, with what it reads.
  for (bool retire = true; retire;) {
    retire = false;
    for (const auto& [n, e] : Entrees)
      if (!e.EstFichier && !LieAUnFichier(n)) {
        Retirer(n);
        retire = true;
        break;
      }
  }
  return true;
}

// Null for 0 or an unknown number, which lets callers pass the result of ChercherEntree straight
// in. The pointer gives access to the entry itself, and holds until that entry is removed or the
// catalogue is freed.
TEntreeCatalogueGEP* EntreeCatalogue(std::uint32_t numero) {
  const auto e = Entrees.find(numero);
  return e == Entrees.end() ? nullptr : &e->second;
}

// Exact comparison; 0 when no entry has that name.
std::uint32_t ChercherEntree(std::string_view nom) {
  for (const auto& [n, e] : Entrees)
    if (e.Nom == nom) return n;
  return 0;
}

// A reference to the live list, in the order of adding; rebuilding the catalogue changes it under
// the caller.
const std::vector<TDependanceGEP>& Dependances() { return Liens; }

std::uint32_t NombreEnsembles() {
  return static_cast<std::uint32_t>(
      std::count_if(Entrees.begin(), Entrees.end(), [](const auto& e) { return !e.second.EstFichier; }));
}

std::uint32_t NombreFichiersTrouves() { return FichiersTrouves; }

// The set of visited entries is new for each question, since a mark left from another walk would
// make a set look available.
bool EntreeIndisponible(std::uint32_t numero) {
  std::set<std::uint32_t> vus;
  return Indisponible(numero, vus);
}

// Counts the links in both directions: a file that some set strictly needs answers true, as does
// that set.
bool AUneDependanceForte(std::uint32_t numero) {
  return std::any_of(Liens.begin(), Liens.end(), [numero](const TDependanceGEP& l) {
    return l.Forte && (l.Ensemble == numero || l.Cible == numero);
  });
}

// An unknown or folded entry takes one row of 20. Unfolded, the longer of the two lists decides: 3
// strong and 1 weak target give 60.
std::int32_t HauteurLigneEnsemble(std::uint32_t numero) {
  const TEntreeCatalogueGEP* e = EntreeCatalogue(numero);
  if (!e || !e->Deploye) return 20;
  std::vector<std::uint32_t> fortes, faibles;
  ListerDependancesEntree(numero, fortes, faibles);
  return 20 * static_cast<std::int32_t>(std::max(fortes.size(), faibles.size()));
}

// Both lists are emptied first, so the caller may reuse them; each comes back sorted by target
// number.
void ListerDependancesEntree(std::uint32_t numero, std::vector<std::uint32_t>& fortes,
                             std::vector<std::uint32_t>& faibles) {
  fortes.clear();
  faibles.clear();
  ParcourirDependancesDe(numero, [&](const TDependanceGEP& l) {
    (l.Forte ? fortes : faibles).push_back(l.Cible);
    return false;
  });
}

// Visits the entries by name, in byte order. Returns true as soon as the action does, without
// visiting the rest, and false when all were visited.
bool ParcourirCatalogue(const std::function<bool(std::uint32_t)>& action) {
  std::vector<std::uint32_t> ordre;
  for (const auto& [n, e] : Entrees) ordre.push_back(n);
  std::stable_sort(ordre.begin(), ordre.end(),
                   [](std::uint32_t a, std::uint32_t b) { return Entrees[a].Nom < Entrees[b].Nom; });
  // The numbers were copied beforehand, so the action may remove entries; those gone in the
  // meantime are skipped by the count test.
  for (const std::uint32_t n : ordre)
    if (Entrees.count(n) && action(n)) return true;
  return false;
}

bool ParcourirDependancesDe(std::uint32_t ensemble,
                            const std::function<bool(const TDependanceGEP&)>& action) {
  // The action works on a copy of the links and may therefore alter the catalogue. It receives the
  // links by rising target number, and returning true stops the walk.
  std::vector<TDependanceGEP> liens;
  for (const TDependanceGEP& l : Liens)
    if (l.Ensemble == ensemble) liens.push_back(l);
  std::stable_sort(liens.begin(), liens.end(),
                   [](const TDependanceGEP& a, const TDependanceGEP& b) { return a.Cible < b.Cible; });
  for (const TDependanceGEP& l : liens)
    if (action(l)) return true;
  return false;
}

bool ParcourirDependancesVers(std::uint32_t cible,
                              const std::function<bool(const TDependanceGEP&)>& action) {
  // Same contract as ParcourirDependancesDe, seen from the target: the links arrive by rising set
  // number.
  std::vector<TDependanceGEP> liens;
  for (const TDependanceGEP& l : Liens)
    if (l.Cible == cible) liens.push_back(l);
  std::stable_sort(liens.begin(), liens.end(), [](const TDependanceGEP& a, const TDependanceGEP& b) {
    return a.Ensemble < b.Ensemble;
  });
  for (const TDependanceGEP& l : liens)
    if (action(l)) return true;
  return false;
}

// ---- The reading

bool ControlerDatesFichiers() {
  std::vector<std::uint32_t> consideres;
  ParcourirCatalogue([&](std::uint32_t n) {
    const TEntreeCatalogueGEP& e = Entrees[n];
    // A date of 0 is left out, as it would lie far more than 15 minutes from any real one. Files
    // linked to an unchosen set are left out as well.
    if (e.EstFichier && e.Present && e.DateControlee && e.DateFichier != 0 &&
        !LieParEnsembleNonChoisi(n))
      consideres.push_back(n);
    return false;
  });
  bool echec = false;
  // Each file is compared with the first by name, not with every other one. With the first at
  // 10:00, files of 9:50 and 10:10 both pass. When no file is considered the loop does not run, so
  // front() is not called on an empty list.
  for (const std::uint32_t n : consideres)
    if (MinutesEntre(Entrees[n].DateFichier, Entrees[consideres.front()].DateFichier) > 15) {
      echec = true;
      break;
    }
  // Only this operation asks the user; the others go on despite differing dates. Any answer but
  // yes refuses the reading, before the establishment's date has been touched.
  if (echec && GEPStruc::OperationGEP == GEPStruc::OperationCorrespondance) {
    const std::string& source = GEPStruc::NomSourceGEP();
    const std::int32_t r = VclDialogue::AfficherMessage(
        true, Traduction::Traduire("GEPdeDBFPoursuivreCorrespondance"),
        Traduction::TraduireFormat("GEPdeDBFFichiersDatesDifferentes_S", source), gmConfirmation,
        TBoutonsMessage{mdbYes, mdbNo});
    if (r != mrYes) return false;
  }
  // The most recent date of the considered files is kept, or 0 when there are none. The import's
  // establishment becomes the current one in passing.
  TDateTime derniere = 0;
  for (const std::uint32_t n : consideres) derniere = std::max(derniere, Entrees[n].DateFichier);
  if (E::AllerALEtablissement(Etablissement)) {
    E::ModifierDateFichiersGEPEtablissementCourant(0);
    E::ModifierDateFichiersGEPEtablissementCourant(derniere);
  }
  return true;
}

// Returns true when the reading went to its end, which does not mean that every set was read:
// unavailable ones are skipped. A false result goes with AbandonLectureGEP being true.
bool LireFichiersGEP() {
  const std::uint8_t operation = GEPStruc::OperationGEP;
  Abandon = false;
  // Falls back on the main establishment when none was chosen or when the chosen one no longer
  // exists, since each call of a reader moves to this number.
  if (Etablissement == 0 || !E::ExisteEtablissement(Etablissement))
    Etablissement = E::NumeroEtablissementPrincipal();
  // Done before the tables are saved and emptied, so a refusal leaves their content untouched.
  if ((operation == GEPStruc::OperationCorrespondance || operation == GEPStruc::OperationPrevisionnel ||
       operation == GEPStruc::OperationDeuxiemeEtablissement) &&
      !ControlerDatesFichiers()) {
    Abandon = true;
    return false;
  }
  // A reading that fails gives the base back as it was before the emptying:
  // every staging table, with the references into them that the emptying
  // cleared, and nothing of what the readers put into the base's own tables.
  GEPStruc::TEtatAvantLectureGEP avant;
  // The teachers' operation adds to the existing tables and does not empty them. The saved state
  // has to be built before this line, or it would keep tables already emptied.
  if (operation != GEPStruc::OperationProfesseurs) GEPStruc::ViderTablesGEP(operation);
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  // NoterNumeroService only ever raises this counter, so it must start from 0 for each reading.
  infos.DernierNumeroServiceGEP = 0;
  MEFAtteint = false;
  DisciplinesCreees = false;
  try {
    infos.FormatGEP = GEPStruc::DetecterFormatGEP(DossierCatalogue);
    CalendrierDejaLu = false;
    Lues.clear();
    LecteursGEPEleves::CommencerLecture();
    // Works on a copy of the numbers, in catalogue order. Files are not started from here: they
    // are read through a set that links to them, so a file no chosen set leads to is not read.
    std::vector<std::uint32_t> ordre;
    for (const auto& [n, e] : Entrees) ordre.push_back(n);
    for (const std::uint32_t n : ordre) {
      const TEntreeCatalogueGEP& e = Entrees[n];
      if (!e.Present || e.EstFichier) continue;
      // Raised just before the set is read, so its own reader and those that follow already see
      // MEFLus true. It is raised even if the set then proves unavailable.
      if (!MEFAtteint && e.Nom == "MEF") MEFAtteint = true;
      LireEntree(n);
    }
  } catch (const EConvertError&) {
    // Only a conversion error becomes an abandon with a return value; other exceptions travel on
    // to the caller.
    Abandon = true;
  }
  if (!Abandon) return true;
  // Has to stay after the try block, so that every reader has finished before the saved state is
  // put back.
  avant.Rendre();
  return false;
}

bool AbandonLectureGEP() { return Abandon; }
const std::vector<std::uint32_t>& EntreesLues() { return Lues; }
bool MEFLus() { return MEFAtteint; }
bool DisciplinesDesServices() { return DisciplinesCreees; }
void NoterDisciplinesDesServices() { DisciplinesCreees = true; }
bool CalendrierLu() { return CalendrierDejaLu; }
void NoterCalendrierLu() { CalendrierDejaLu = true; }

// Takes the name as the catalogue spells it. An unknown name gives number 0, then a null entry,
// then false; a data set answers false even when chosen.
bool FichierPresent(std::string_view nom) {
  const TEntreeCatalogueGEP* e = EntreeCatalogue(ChercherEntree(nom));
  return e && e->EstFichier && e->Present;
}

// "DIV.DBF" gives "F_DIV.DBF" during the student operations and "X_DIV.DBF" otherwise, matching
// the names in the catalogues.
std::string FichierStructure(std::string_view suffixe) {
  const std::uint8_t operation = GEPStruc::OperationGEP;
  const bool eleves = operation == GEPStruc::OperationNouveauxEleves || operation == GEPStruc::OperationEleves;
  return (eleves ? "F_" : "X_") + std::string(suffixe);
}

// ---- Durations, divisions, groups, services

std::int32_t DureeGEPVersDuree(double duree) {
  const std::int32_t p = WinPreference::InfosBaseCourante().PlacesParHeure;
  // The limit of 50 keeps 100 / (2 * p) at 1 or more, so the division below has no zero divisor.
  // The limit of 1e6 keeps the result within 32 bits: 2 × 50 × 1e6 is 1e8. Values outside these
  // bounds, and NaN, give 0.
  if (p <= 0 || p > 50 || !std::isfinite(duree) || std::fabs(duree) > 1e6) return 0;
  // Truncation toward zero gives both parts the sign of the duration, so negative values are
  // treated symmetrically.
  const double heures = std::trunc(duree);
  // The hundredths rounded: a binary fraction such as 2.48 holds 47.99...
  // of them, which truncated would lose one.
  const auto centiemes = static_cast<std::int32_t>(std::lround((duree - heures) * 100));
  // Counts 2 * p units to the hour. With p = 4 a unit is 100 / 8 = 12 hundredths, so 2.48 gives 48
  // / 12 + 8 × 2 = 20. With 47 hundredths it would be 3 + 16 = 19, brought down to 18 by the next
  // step.
  std::int32_t unites = centiemes / (100 / (2 * p)) + 2 * p * static_cast<std::int32_t>(heures);
  // The result is always even, that is a whole number of places; an odd count moves one unit
  // toward zero, 9 to 8 and -9 to -8.
  if (unites % 2 != 0) unites -= unites > 0 ? 1 : -1;
  return unites;
}

namespace {

// The record of that name by the exact search; else the first whose name
// without its blanks at both ends is it; else the exact search of the name
// stripped. Found current.
template <class TUnite>
bool ChercherParNom(TUnite& unite, std::string_view nom, const std::function<bool(std::string_view)>& exacte) {
  if (exacte(nom)) return true;
  std::uint32_t trouve = 0;
  // Returning true stops the walk at the first match. Its number is kept so that AllerA can make
  // that record current again after the walk, and 0 serves as "not found".
  unite.Parcourir(0, [&] {
    if (SansBlancs(unite.Tampon()->Nom.vue()) != nom) return false;
    trouve = unite.NumeroCourant();
    return true;
  });
  if (trouve != 0) return unite.AllerA(trouve);
  return exacte(SansBlancs(nom));
}

}  // namespace

bool ChercherDivisionGEP(std::string_view nom) {
  const std::uint32_t etablissement = EtablissementImport();
  // The exact search is bound to the import's establishment, taken once before the search begins.
  return ChercherParNom(WinDivisionGEP::Unite(), nom, [etablissement](std::string_view n) {
    return WinDivisionGEP::AllerALaDivisionGEP(etablissement, false, n);
  });
}

bool ChercherGroupeGEP(std::string_view nom) {
  const std::uint32_t etablissement = EtablissementImport();
  return ChercherParNom(WinGroupeGEP::Unite(), nom, [etablissement](std::string_view n) {
    return WinGroupeGEP::AllerAuGroupeGEP(etablissement, n);
  });
}

// Keeps the highest number among services named by a letter and a number: "S12" raises the counter
// to 12, and a later "S7" leaves it there. An empty name or one starting with a digit is ignored.
void NoterNumeroService(std::string_view numero) {
  if (numero.empty() || !std::isalpha(static_cast<unsigned char>(numero[0]))) return;
  const std::int32_t n = StrToInt(numero.substr(1));
  std::uint32_t& dernier = WinPreference::InfosBaseCourante().DernierNumeroServiceGEP;
  if (n > 0 && static_cast<std::uint32_t>(n) > dernier) dernier = static_cast<std::uint32_t>(n);
}

// Blanks around division codes are stripped on reading only for a student operation in a base
// whose main establishment was built from STS; elsewhere a leading blank is part of the code.
bool SupprimerBlancsDivision() {
  const std::uint8_t operation = GEPStruc::OperationGEP;
  return E::OrigineConstructionEtablissementPrincipal() == E::OrigineSTS &&
         (operation == GEPStruc::OperationNouveauxEleves || operation == GEPStruc::OperationEleves);
}

std::string CodeDivision(const TFichierDBase& fichier, std::string_view colonne) {
  // The setting is global to the DBF reader, so it is changed for this one column and set back to
  // true on both ways out, normal and by exception. Otherwise the columns read next would keep
  // their blanks.
  DBase::SupprimerBlancs = SupprimerBlancsDivision();
  std::string code;
  try {
    code = Texte(fichier, colonne);
  } catch (...) {
    DBase::SupprimerBlancs = true;
    throw;
  }
  DBase::SupprimerBlancs = true;
  // Trailing blanks go in all cases, leading ones only by the setting above: with stripping off, "
  // 3A " gives " 3A". A column of blanks gives an empty code, the npos case being tested before 1
  // is added.
  const std::size_t fin = code.find_last_not_of(' ');
  code.resize(fin == std::string::npos ? 0 : fin + 1);
  return code;
}

// ---- The establishment of the import

std::uint8_t GenreEtablissementOperation(std::uint8_t operation) {
  // EtablissementDeLImport relies on these values: 2 leads to the entry window, and 1 to 3 change
  // the recorded origin of the establishments. Renumbering a case means revisiting those tests. An
  // unlisted operation gives 0.
  switch (operation) {
    case GEPStruc::OperationPrevisionnel: return 1;
    case GEPStruc::OperationCorrespondance: return 3;
    case GEPStruc::OperationProfesseurs: return 4;
    case GEPStruc::OperationNouveauxEleves: return 5;
    case GEPStruc::OperationEleves: return 6;
    case GEPStruc::OperationDeuxiemeEtablissement: return 2;
    case GEPStruc::OperationNouvelleBase: return 7;
    default: return 0;
  }
}

std::string LireRNEFichierGEP(const std::string& dossier) {
  const std::string chemin = ChercherFichierGEP(dossier, "F_UAA.DBF");
  if (chemin.empty()) return {};
  std::string rne;
  // This may run outside a reading, so the former value is put back rather than a fixed one.
  const bool blancs = DBase::SupprimerBlancs;
  DBase::SupprimerBlancs = true;
  DBase::LireDBase(chemin, [&](TFichierDBase& f) {
    // The number is taken from the first record alone. The result is empty when the file is not
    // found.
    if (f.NumeroEnregistrement == 1) DBase::LireChaineDBase(f, "UAARNE", rne);
    return true;
  });
  DBase::SupprimerBlancs = blancs;
  return rne;
}

// Chooses the establishment in three ways: by the number in "F_UAA.DBF"; without one and with
// fewer than two establishments, by the entry window or the main one; otherwise by the caller's
// own choice. The caller must test the result, as the output may hold a number even on failure,
// for instance that of a calling establishment which does not exist.
bool EtablissementDeLImport(const std::string& dossier, std::uint32_t& etablissement,
                            std::uint32_t etablissementAppelant) {
  const std::uint8_t genre = GenreEtablissementOperation(GEPStruc::OperationGEP);
  // Remembered because the steps below may move the current establishment; it is restored at the
  // end whether or not the choice succeeded.
  const std::uint32_t position = E::NumeroEtablissementCourant();
  bool reussi = false;
  etablissement = 0;
  const TEntreeCatalogueGEP* ensemble = EntreeCatalogue(ChercherEntree("Etablissement"));
  // The file is consulted only if the catalogue has the "Etablissement" set and it is chosen, so
  // the catalogue must be built first.
  const std::string rne = ensemble && ensemble->Present ? LireRNEFichierGEP(dossier) : std::string();
  if (!rne.empty()) {
    reussi = E::TrouverOuCreerEtablissement(rne, genre, etablissement, nullptr);
  } else if (E::NombreDEtablissements() < 2) {
    if (genre == 2) {
      TEtablissementSaisi saisi;
      // The entry function is optional and may be unset, hence the test before the call. Its
      // refusal, or a failure to create or reach the establishment, leaves the result false.
      if (Services.SaisirDeuxiemeEtablissement && Services.SaisirDeuxiemeEtablissement(saisi) &&
          E::TrouverOuCreerEtablissement(saisi.NumeroRNE, genre, etablissement, nullptr) &&
          E::AllerALEtablissement(etablissement)) {
        E::ModifierNomEtablissementCourant(saisi.Nom);
        E::ModifierGenreEtablissementCourant(saisi.Genre);
        reussi = true;
      }
    } else {
      etablissement = E::NumeroEtablissementPrincipal();
      reussi = etablissement != 0;
    }
  } else {
    etablissement = etablissementAppelant;
    reussi = E::ExisteEtablissement(etablissement);
  }
  if (reussi && genre >= 1 && genre <= 3) E::ModifierOrigineConstructionEtablissements(E::OrigineGEP);
  // On failure the establishment of the previous import stays in place.
  if (reussi) Etablissement = etablissement;
  if (position != 0) E::AllerALEtablissement(position);
  return reussi;
}

// Still 0 when the base has no main establishment either.
std::uint32_t EtablissementImport() {
  return Etablissement != 0 ? Etablissement : E::NumeroEtablissementPrincipal();
}
// Passing 0 gives the choice back to the main establishment.
void DefinirEtablissementImport(std::uint32_t etablissement) { Etablissement = etablissement; }

// The folder is stored under the establishment's RNE number; without one there is no key, and
// nothing is written.
void MemoriserDossierGEP(std::uint32_t etablissement, const std::string& dossier) {
  const std::string rne = E::NumeroRNEEtablissement(etablissement);
  if (!rne.empty()) Registre::EcrireSession(Format(Registre::SessionExportBaseGEP, rne), dossier);
}

// Tries the folder stored for this establishment, then the general one. The output is cleared
// first, so false always comes with an empty folder.
bool DossierGEPMemorise(std::uint32_t etablissement, std::string& dossier) {
  const std::string rne = E::NumeroRNEEtablissement(etablissement);
  dossier.clear();
  if (!rne.empty()) dossier = Registre::LireSession(Format(Registre::SessionExportBaseGEP, rne));
  if (dossier.empty()) dossier = Registre::LireSession(Registre::SessionBaseGEP);
  return !dossier.empty();
}

// ---- Columns

std::string Texte(const TFichierDBase& fichier, std::string_view colonne) {
  // Whether surrounding blanks are kept depends on DBase::SupprimerBlancs at the time of the call,
  // which is how CodeDivision influences this function.
  std::string t;
  DBase::LireChaineDBase(fichier, colonne, t);
  return t;
}

double Nombre(const TFichierDBase& fichier, std::string_view colonne) {
  double v = 0;
  DBase::LireNombreDBase(fichier, colonne, v);
  return v;
}

std::int32_t NombreTronque(const TFichierDBase& fichier, std::string_view colonne) {
  // Drops the fraction toward zero, -3.7 giving -3. The range is tested before the cast because
  // converting a double that does not fit is undefined in C++; such values, like NaN, give 0.
  const double v = std::trunc(Nombre(fichier, colonne));
  return std::isfinite(v) && std::fabs(v) < 2147483647.0 ? static_cast<std::int32_t>(v) : 0;
}

TDateTime DateColonne(const TFichierDBase& fichier, std::string_view colonne) {
  TDateTime d = 0;
  DBase::LireDateDBase(fichier, colonne, d);
  return d;
}

std::int32_t EntierDeTexte(const TFichierDBase& fichier, std::string_view colonne) {
  // For whole numbers held in a text column. A blank column counts as 0 and never reaches
  // StrToInt, which expects digits.
  const std::string t = SansBlancs(Texte(fichier, colonne));
  return t.empty() ? 0 : StrToInt(t);
}

// Reduces a 1252 text to ASCII, then to capitals, so that MemeFamille compares first names without
// regard to case or accents.
std::string MajusculesSansAccents(const std::string& texte) {
  return MajusculesAnsi(PagesDeCode::Convertir(texte, 1252, PagesDeCode::CP_US_ASCII));
}

namespace {

// The first word of a text (up to its first blank).
std::string_view PremierMot(std::string_view t) { return t.substr(0, t.find(' ')); }

// The last test of recognition, over the students of the same name and birth date.
std::uint32_t MemeFamille(const TEleveGEP& lu, const std::unordered_set<std::uint32_t>& dejaLus) {
  namespace EG = WinEleveGEP;
  const std::string prenom = MajusculesSansAccents(lu.Prenom.str());
  const auto vue = EG::Unite().Vue();
  for (const std::uint32_t n : EG::ElevesGEPDeNomEtDate(lu.Nom.vue(), lu.Date)) {
    // A student already recognised in this reading is not offered again, so two children of the
    // same name and birth date cannot both match one record.
    if (dejaLus.count(n)) continue;
    const TEleveGEP& e = vue[n];
    // Two national numbers that are both filled in and differ prove two distinct students; if
    // either is empty, the first names decide.
    if (!lu.NumeroNational.vue().empty() && !e.NumeroNational.vue().empty() &&
        e.NumeroNational != lu.NumeroNational)
      continue;
    const std::string autre = MajusculesSansAccents(e.Prenom.str());
    // Accepts equal first names or equal first words: "JEAN PIERRE" matches "JEAN", while
    // "JEAN-PIERRE" does not, the cut being made at a blank. The first candidate that fits is
    // returned.
    if (autre == prenom || PremierMot(autre) == PremierMot(prenom)) return n;
  }
  return 0;
}

// The base's weekly service of a teacher, which a new teacher takes too.
std::int32_t ServiceDeLaBase() { return WinPreference::InfosBaseCourante().ServiceProfesseurParDefaut; }

// Sets the quotity function alone; the caller of SaisirDeuxiemeEtablissement has to allow for its
// being unset.
TServicesGEPdeDBF ServicesParDefaut() {
  TServicesGEPdeDBF s;
  s.QuotiteParDefaut = &ServiceDeLaBase;
  return s;
}

}  // namespace

// Goes from the surest test to the loosest: national number, number in the establishment with name
// and birth date, name and birth date, then MemeFamille. On success the student found is the
// current record and its number is returned; 0 means a new student. The list of those already read
// weighs on the last test only.
std::uint32_t EleveGEPDejaPresent(const TEleveGEP& lu, const std::unordered_set<std::uint32_t>& dejaLus) {
  namespace EG = WinEleveGEP;
  if (!lu.NumeroNational.vue().empty() && EG::AllerAuEleveGEPDeNumeroNational(lu.NumeroNational.vue()))
    return EG::Unite().NumeroCourant();
  if (EG::AllerAuEleveGEPDeNumeroEtNom(lu.NumeroDansEtablissement.vue(), lu.Nom.vue(), lu.Prenom.vue(), lu.Date))
    return EG::Unite().NumeroCourant();
  if (EG::AllerAuEleveGEPDeNom(lu.Nom.vue(), lu.Prenom.vue(), lu.Date)) return EG::Unite().NumeroCourant();
  const std::uint32_t n = MemeFamille(lu, dejaLus);
  return n != 0 && EG::AllerAuEleveGEP(n) ? n : 0;
}

// Has to run before an import: it makes the hooks known, registers the texts used by the date
// question and gives Services its default functions.
void Initialiser() {
  // The entry window of a second establishment comes from the import
  // window; the default quotity is the base's own.
  Crochets::Declarer("GEPdeDBF::Services", "zem_exchange_gep", Services,
                     {
                         ZEM_CROCHET(TServicesGEPdeDBF, SaisirDeuxiemeEtablissement, "FicBaseGEP1"),
                         ZEM_CROCHET_PAR_DEFAUT(TServicesGEPdeDBF, QuotiteParDefaut),
                     },
                     &ServicesParDefaut);
  Traduction::AjouterTextes(Textes);
  Services = ServicesParDefaut();
}

// Puts the default hooks back, so that no function supplied by a window remains referenced, and
// forgets the catalogue, the entries read and the chosen establishment, which a later import would
// otherwise inherit.
void Finaliser() {
  Services = ServicesParDefaut();
  LibererCatalogueGEP();
  Lues.clear();
  Etablissement = 0;
  Abandon = false;
}

}  // namespace zem::GEPdeDBF
