/*
 * Defines a small XML import with students, their nested addresses and divisions, for tests of the
 * generic reader and base. The files name the root and table nodes, the article classes name the
 * nodes and fields inside them, and the articles convert each text, link to their parent and
 * finish. Endings and transfers are written to one shared list of events, so tests can check their
 * order. Special texts trigger failures on demand: "EXCEPTION" throws, and a student named
 * "ERREUR" refuses the transfer. The base replaces the user's choice of files with values set
 * beforehand.
 */
#include "BaseDeTest.h"

#include "exchange/objectmodel/Referentiel.h"
#include "exchange/objectmodel/xml/ConversionBaseDbXML.h"
#include "framework/Exceptions.h"
#include "framework/Format.h"

namespace zem::tests {

namespace {
// The last number is the field's index, the one used by the Ecrire and Lire calls below: 2 is the
// code, 3 the birth date.
const TInfoPropriete ProprietesEleve[] = {
    {"Nom", "string", tkLString, nullptr, 0},
    {"Prenom", "string", tkLString, nullptr, 1},
    {"Code", "string", tkLString, nullptr, 2},
    {"Naissance", "TDateTime", tkFloat, nullptr, 3},
};
// NumeroEleve has no XML field of its own; LierAuParent fills it.
const TInfoPropriete ProprietesAdresse[] = {
    {"Ville", "string", tkLString, nullptr, 0},
    {"NumeroEleve", "Cardinal", tkInteger, nullptr, 1},
};
const TInfoPropriete ProprietesDivision[] = {{"Code", "string", tkLString, nullptr, 0}};
}  // namespace

// One list for the whole program, created on first use. Nothing here empties it, so a test that
// compares it must clear it first.
std::vector<std::string>& Evenements() {
  static std::vector<std::string> evenements;
  return evenements;
}

// The final number is the length of the property array and has to change with it.
const TClasseEleveXml ClasseTEleveXml{"TEleveXml", &ClasseTArticleDbXML, ProprietesEleve, 4};
const TClasseAdresseXml ClasseTAdresseXml{"TAdresseXml", &ClasseTArticleDbXML, ProprietesAdresse,
                                          2};
const TClasseDivisionXml ClasseTDivisionXml{"TDivisionXml", &ClasseTArticleDbXML,
                                            ProprietesDivision, 1};

const TClasseArticle& TEleveXml::ClasseArticle() const { return ClasseTEleveXml; }
const TClasseArticle& TAdresseXml::ClasseArticle() const { return ClasseTAdresseXml; }
const TClasseArticle& TDivisionXml::ClasseArticle() const { return ClasseTDivisionXml; }

void TClasseEleveXml::DefinirIndex(TTable& table) const {
  // Field 2 is the code, the same one EcrireCle writes; changing one requires changing the other.
  table.AjouterIndex("ParCode", {2, 0, 0}, ruiCleUnique);
}

void TClasseEleveXml::DeclarerNoeuds(TDbXMLReader& lecteur) const {
  lecteur.DeclarerNoeud("ELEVE", DbXMLReader::GenreArticle, &ClasseTEleveXml);
  // Declared as nested: an address is read inside its student, which becomes its ArticleParent.
  lecteur.DeclarerNoeud("ADRESSE", DbXMLReader::GenreArticleImbrique, &ClasseTAdresseXml);
}

void TClasseEleveXml::DeclarerChamps(TDbXMLReader& lecteur) const {
  // Five XML fields for four properties: EXTRA, number 4, has no property and ends in the default
  // branch of Convertir, which gives tests an unknown field.
  lecteur.DefinirNombreChamps(5);
  lecteur.DeclarerChamp(0, "NOM");
  lecteur.DeclarerChamp(1, "PRENOM");
  lecteur.DeclarerChamp(2, "code");
  lecteur.DeclarerChamp(3, "DATE_NAISS");
  lecteur.DeclarerChamp(4, "EXTRA");
}

PErreurStatut TEleveXml::Convertir(int champ, const std::string& texte) {
  // Tested before the field number, so any field of the student can raise the exception. Ordinary
  // refusals are returned as a status instead.
  if (texte == "EXCEPTION") throw EConvertError("'EXCEPTION' n'est pas une valeur correcte");
  switch (champ) {
    case 0:
    case 1:
    case 2:
      EcrireChaine(champ, texte);
      return nullptr;
    case 3:
      EcrireDateHeure(3, TConversionBaseDbXML::TexteVersDate(texte));
      return nullptr;
    default:
      return ErreurChampInconnu();
  }
}

std::uint32_t TEleveXml::EcrireCle(const std::string& cle) {
  EcrireChaine(2, cle);
  return 1;
}

// Records the end of a student with its name and the root it was read under, for example "fin
// ELEVE DUPONT BEE_ELEVES".
PErreurStatut TEleveXml::Terminer() {
  Evenements().push_back("fin ELEVE " + LireChaine(0) + " " + Racine);
  return nullptr;
}

PErreurStatut TEleveXml::Transferer() {
  // Checked before the event is added, so a refused student leaves no trace in the list.
  if (LireChaine(0) == "ERREUR")
    return std::make_unique<TErreurStatut>("refus", TErreurStatut::StatutErreur);
  Evenements().push_back("transfert " + LireChaine(0));
  return nullptr;
}

void TClasseAdresseXml::DeclarerChamps(TDbXMLReader& lecteur) const {
  lecteur.DefinirNombreChamps(1);
  lecteur.DeclarerChamp(0, "VILLE");
}

PErreurStatut TAdresseXml::Convertir(int champ, const std::string& texte) {
  if (texte == "EXCEPTION") throw EConvertError("'EXCEPTION' n'est pas une valeur correcte");
  if (champ != 0) return ErreurChampInconnu();
  EcrireChaine(0, texte);
  return nullptr;
}

PErreurStatut TAdresseXml::LierAuParent() {
  // An address without a parent keeps its number untouched. Under student 2, NumeroEleve becomes
  // 2, and Terminer then reports "fin ADRESSE LYON de 2".
  if (ArticleParent) EcrireCardinal(1, ArticleParent->Numero());
  return nullptr;
}

PErreurStatut TAdresseXml::Terminer() {
  Evenements().push_back(
      Format("fin ADRESSE %s de %d", LireChaine(0), static_cast<std::int64_t>(LireCardinal(1))));
  return nullptr;
}

void TClasseDivisionXml::DeclarerNoeuds(TDbXMLReader& lecteur) const {
  lecteur.DeclarerNoeud("DIVISION", DbXMLReader::GenreArticle, &ClasseTDivisionXml);
}

void TClasseDivisionXml::DeclarerChamps(TDbXMLReader& lecteur) const {
  lecteur.DefinirNombreChamps(1);
  lecteur.DeclarerChamp(0, "CODE");
}

PErreurStatut TDivisionXml::Convertir(int champ, const std::string& texte) {
  if (champ != 0) return ErreurChampInconnu();
  EcrireChaine(0, texte);
  return nullptr;
}

// Transfers the articles in order, numbered from 1, and returns the first error at once: those
// before it keep their correspondence, it and those after get none. An empty table returns null.
PErreurStatut TTableXmlDeTest::Transferer() {
  for (std::uint32_t n = 1; n <= static_cast<std::uint32_t>(NombreArticles); ++n) {
    auto* a = dynamic_cast<TArticleDbXML*>(Article(n));
    // Skips a number that has no article or one of another type.
    if (!a) continue;
    if (PErreurStatut s = a->Transferer()) return s;
    // Pretends the article received a new number in the target: 1 becomes 101, 2 becomes 102. The
    // offset makes a source number impossible to confuse with a transferred one in small tests.
    SetCorrespondance(n, 100 + n);
  }
  return nullptr;
}

void TFichierElevesXml::DeclarerNoeuds(TDbXMLReader& lecteur) const {
  lecteur.DeclarerNoeud("BEE_ELEVES", DbXMLReader::GenreRacine);
  lecteur.DeclarerNoeud("DONNEES", DbXMLReader::GenreGroupe);
  lecteur.DeclarerNoeud("ELEVES", DbXMLReader::GenreTable, &ClasseTEleveXml);
  lecteur.DeclarerNoeud("DIVISIONS", DbXMLReader::GenreTable, &ClasseTDivisionXml);
}

// Another root with the same division table, this time directly under it, without the DONNEES
// group.
void TFichierDivisionsXml::DeclarerNoeuds(TDbXMLReader& lecteur) const {
  lecteur.DeclarerNoeud("BEE_DIVISIONS", DbXMLReader::GenreRacine);
  lecteur.DeclarerNoeud("DIVISIONS", DbXMLReader::GenreTable, &ClasseTDivisionXml);
}

TBaseXmlDeTest::TBaseXmlDeTest() {
  Journal = true;
  Traceur = std::make_unique<TCustomTraceur>();
}

// The order counts: ChoisirFichiers pairs by position, so the first entry of Choix is for the
// students file and the second for the divisions file.
void TBaseXmlDeTest::DeclarerFichiers(TListeClassesFichiersXML& classes) {
  AjouterClasse(classes, &CreerFichierXML<TFichierElevesXml>);
  AjouterClasse(classes, &CreerFichierXML<TFichierDivisionsXml>);
}

// The three tables share one table class and differ by their article class. AvecDivisions must be
// set before this runs; when false, the files still declare a division node that has no table.
void TBaseXmlDeTest::DeclarerTables(TListeDefinitionsTables& definitions) {
  AjouterTable(definitions, &CreerTableDbXML<TTableXmlDeTest>, &ClasseTEleveXml);
  AjouterTable(definitions, &CreerTableDbXML<TTableXmlDeTest>, &ClasseTAdresseXml);
  if (AvecDivisions)
    AjouterTable(definitions, &CreerTableDbXML<TTableXmlDeTest>, &ClasseTDivisionXml);
}

bool TBaseXmlDeTest::ChoisirFichiers(std::vector<std::unique_ptr<TFichierXML>>& fichiers,
                                     const std::string&) {
  // Stands for a user who cancels; the files are left as they were.
  if (Annuler) return false;
  for (std::size_t i = 0; i < fichiers.size(); ++i) {
    // Files beyond the end of Choix keep their state, and surplus choices are ignored.
    if (i < Choix.size()) {
      fichiers[i]->Chemin = Choix[i].Chemin;
      fichiers[i]->Selectionne = Choix[i].Selectionne;
    }
  }
  return true;
}

// Creates the tables directly from their definitions, for tests that need them without running an
// import.
void TBaseXmlDeTest::CreerTables() {
  TListeDefinitionsTables definitions;
  DeclarerTables(definitions);
  for (const auto& d : definitions) d->ClasseTable(*d->ClasseArticle, this);
}

// One line per student, "DUPONT|Jean|A1|40575", the date being cut to whole days: 40575 is 1
// February 2011. A base without the table gives an empty list, and missing articles are skipped,
// so a line's position is not always the article's number.
std::vector<std::string> LignesEleves(TBaseDbXML& base) {
  std::vector<std::string> lignes;
  TTableDbXML* table = base.TableDeClasseXML(&ClasseTEleveXml);
  if (!table) return lignes;
  for (std::uint32_t n = 1; n <= static_cast<std::uint32_t>(table->NombreArticles); ++n) {
    TArticle* a = table->Article(n);
    if (!a) continue;
    lignes.push_back(a->LireChaine(0) + "|" + a->LireChaine(1) + "|" + a->LireChaine(2) + "|" +
                     std::to_string(static_cast<long>(a->LireDateHeure(3))));
  }
  return lignes;
}

}  // namespace zem::tests
