/*
 * Holds what the columns share: the registry from type names to column classes, the copying of a
 * column's definition, and its XML output. Classes must be registered before a lookup can find
 * them, and both sides upper-case the name so that case does not matter. A copy is created through
 * its class descriptor, then filled by the virtual Assigner.
 */
#include "exchange/objectmodel/CustomChamp.h"

#include <memory>

#include "exchange/objectmodel/Referentiel.h"
#include "exchange/objectmodel/Table.h"
#include "framework/MethodesChaine.h"
#include "framework/NomTypeEtClasseChamp.h"

namespace zem {

const TInfoClasse ClasseTCustomChamp{"TCustomChamp", &ClasseTObject};

namespace {

// The static local is built on the first call, so registration works even during the static
// initialisation of another source file.
std::unique_ptr<TArrayOfTypeNomTypeEtClasseChamp>& TableDesTypes() {
  static std::unique_ptr<TArrayOfTypeNomTypeEtClasseChamp> table;
  return table;
}

std::string Majuscules(std::string_view texte) {
  std::string r(texte);
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return r;
}

}  // namespace

// The number is the table's column count at this moment, so a column must be built before the
// table counts it: with three columns present it becomes number 3. Without a table it gets number
// 0 and no access path.
TCustomChamp::TCustomChamp(std::string nom, TCustomTable* table)
    : Nom(std::move(nom)), Table(table), NumeroChamp(table ? table->NombreChamps() : 0) {
  if (table) InfosAcces = TReferentiel::InfosAccesChamp(table->ClasseArticle, NumeroChamp);
}

void TCustomChamp::EnregistrerClasseChamp(const TClasseChamp& classe) {
  auto& table = TableDesTypes();
  if (!table) {
    table = std::make_unique<TArrayOfTypeNomTypeEtClasseChamp>(32, true);
    table->SetToujoursTrie(true);
    table->SetAvecDoublons(false);
  }
  // The registry keeps the descriptor's address, so the descriptor must outlive the registration.
  for (const std::string& nom : classe.TypesGeres()) table->Ajouter({Majuscules(nom), &classe});
}

const TClasseChamp* TCustomChamp::ClasseChampDuType(std::string_view nomType) {
  auto& table = TableDesTypes();
  if (!table) return nullptr;
  int rang;
  // The class is unknown when searching, so the key carries a null one and the name has to decide
  // the match.
  if (!table->Chercher({Majuscules(nomType), nullptr}, rang, DepartRecherche)) return nullptr;
  return static_cast<const TClasseChamp*>(table->Element(rang).Classe);
}

// Until a class is registered again, lookups answer null; the next registration builds a new
// table.
void TCustomChamp::OublierClassesChamps() { TableDesTypes().reset(); }

// The access path is copied as a bare pointer, so source and copy share it. Without a context the
// copy belongs to no table.
void TCustomChamp::Assigner(const TCustomChamp& source, TParametreAssignationChamp* parametre) {
  Nom = source.Nom;
  NumeroChamp = source.NumeroChamp;
  ValeurClasse = source.ValeurClasse;
  InfosAcces = source.InfosAcces;
  Table = parametre ? parametre->TableDestination : nullptr;
}

TCustomChamp* TCustomChamp::CopierChamp(TCustomParametre* parametre) const {
  // Created without a table, the copy has number 0 and no path until Assigner sets them.
  std::unique_ptr<TCustomChamp> copie = ClasseChamp().Creer(Nom, nullptr, 32);
  // A null parameter, or one of another class, casts to null and leaves the copy without a table.
  copie->Assigner(*this, dynamic_cast<TParametreAssignationChamp*>(parametre));
  return copie.release();
}

// --- XML output ----------------------------------------------------------------

namespace {

void AttributsChamp(const TCustomChamp& champ, int mode, const TNoeudXML& noeud) {
  SortieXML::AjouterAttribut(noeud, "nom", champ.Nom);
  if (mode != ModeXMLDonnees) SortieXML::AjouterAttribut(noeud, "type", champ.NomType());
}

}  // namespace

void TCustomChamp::SaveToXMLNode(const TNoeudXML& parent, int mode, TNoeudXML& noeud) {
  noeud = SortieXML::AjouterElement(parent, "champ");
  AttributsChamp(*this, mode, noeud);
}

void TCustomChamp::SaveValeurToXMLNode(const TNoeudXML& parent, int mode, std::uint32_t ligne,
                                       TNoeudXML& noeud) {
  noeud = SortieXML::AjouterElementTexte(parent, "champ", ValeurTexte(ligne));
  AttributsChamp(*this, mode, noeud);
}

}  // namespace zem
