/*
 * Turns the static property tables hung on class descriptors into lists of descriptor objects. A
 * list starts from an object, through its published class, or from a class alone; Remplir then
 * walks the ancestry and has classeElement_ make the descriptors. A descriptor is held twice, as a
 * raw pointer in the inherited array, which gives its rank, and as a shared_ptr in descripteurs_,
 * which keeps it alive, so an addition must feed both.
 */
#include "framework/ProprietePubliee.h"

#include "framework/TexteLocale.h"

namespace zem {

const TInfoClasse ClasseTProprietePubliee{"TProprietePubliee", &ClasseTObject};

const char* NomTypeKind(TTypeKind type) {
  static const char* const noms[] = {
      "tkUnknown", "tkInteger", "tkChar",   "tkEnumeration", "tkFloat",   "tkString",
      "tkSet",     "tkClass",   "tkMethod", "tkWChar",       "tkLString", "tkWString",
      "tkVariant", "tkArray",   "tkRecord", "tkInterface",   "tkInt64",   "tkDynArray"};
  // The names follow the order of the tk constants, so a new kind needs its name at the same
  // place. The type is unsigned, hence the single bound: 17 gives "tkDynArray", 18 gives
  // "Inconnu".
  return type < std::size(noms) ? noms[type] : "Inconnu";
}

TProprietePubliee::TProprietePubliee(TObject* instance, std::string libelle, std::string nomDuType,
                                     TTypeKind type, TClass classe)
    : Instance(instance),
      Libelle(std::move(libelle)),
      NomDuType(MajusculesAnsi(nomDuType)),
      Type(type),
      Classe(classe ? classe : &ClasseTObject) {}

// Null names become empty texts, since a std::string cannot be built from a null pointer. The
// table's class is kept for tkClass only; other kinds get the root class.
TProprietePubliee::TProprietePubliee(TObject* instance, const TInfoPropriete& info)
    : TProprietePubliee(instance, info.Nom ? info.Nom : "", info.NomDuType ? info.NomDuType : "",
                        info.Type, info.Type == tkClass ? info.Classe : &ClasseTObject) {}

std::string TProprietePubliee::TracerProprietes(TCustomTraceur* traceur) {
  if (!GetTraceActive()) return {};
  if (!traceur) traceur = TraceurParDefaut();
  std::string t = traceur->EcrireValeur("Libelle", Libelle);
  t += traceur->EcrireValeur("NomDuType", NomDuType);
  t += traceur->EcrireValeur("Type", NomTypeKind(Type));
  if (Type == tkClass) t += traceur->EcrireValeur("Classe", NomDeClasse(Classe));
  return t;
}

TListeProprietesPubliees::TListeProprietesPubliees(TObject* article,
                                                   const TClasseProprietePubliee* classeElement)
    : TArrayOfTObject(32, true),
      article_(article),
      classeElement_(classeElement ? classeElement : ClasseProprieteDe<TProprietePubliee>()) {
  // The cast gives null for a null article and for one that publishes nothing; both leave the list
  // empty.
  const auto* publie = dynamic_cast<const IProprietesPubliees*>(article);
  if (publie) Remplir(publie->ClassePubliee());
}

TListeProprietesPubliees::TListeProprietesPubliees(TClass classe,
                                                   const TClasseProprietePubliee* classeElement)
    : TArrayOfTObject(32, true),
      article_(nullptr),
      classeElement_(classeElement ? classeElement : ClasseProprieteDe<TProprietePubliee>()) {
  if (classe) Remplir(classe);
}

void TListeProprietesPubliees::Remplir(TClass classe) {
  // The classes from the root down, so that inherited properties come first.
  std::vector<TClass> lignee;
  for (TClass c = classe; c; c = c->Parent) lignee.insert(lignee.begin(), c);
  int position = 0;
  for (TClass c : lignee) {
    for (int k = 0; k < c->NombreProprietes; ++k) {
      const TInfoPropriete& info = c->Proprietes[k];
      // Pads with placeholders up to the specified index: after a property at rank 0, one of index
      // 3 adds two, at ranks 1 and 2, then takes rank 3. An index already reached adds none.
      if (info.Index != TInfoPropriete::SansIndex) {
        for (; position < info.Index; ++position)
          AjouterDescripteur(classeElement_->Creer(article_, "", "", tkRecord, &ClasseTObject));
      }
      AjouterDescripteur(classeElement_->CreerDepuis(article_, info));
      ++position;
    }
  }
}

void TListeProprietesPubliees::AjouterDescripteur(std::unique_ptr<TProprietePubliee> propriete) {
  std::shared_ptr<TProprietePubliee> tenu(std::move(propriete));
  TArrayOfTObject::Ajouter(tenu.get());
  descripteurs_.push_back(std::move(tenu));
}

std::shared_ptr<TProprietePubliee> TListeProprietesPubliees::Partager(int rang) const {
  TProprietePubliee* p = Propriete(rang);
  // The owner is sought by address, so the result does not depend on both containers having the
  // same order.
  for (const auto& d : descripteurs_)
    if (d.get() == p) return d;
  return nullptr;
}

void TListeProprietesPubliees::AjouterPartage(std::shared_ptr<TProprietePubliee> propriete) {
  if (!propriete) return;
  TArrayOfTObject::Ajouter(propriete.get());
  descripteurs_.push_back(std::move(propriete));
}

void TListeProprietesPubliees::AjouterTableau(const TListeProprietesPubliees& autre) {
  // Copied first because autre may be this list: inserting a vector's own range into itself is
  // undefined.
  const std::vector<std::shared_ptr<TProprietePubliee>> partages = autre.descripteurs_;
  TArrayOfTObject::AjouterTableau(autre);
  descripteurs_.insert(descripteurs_.end(), partages.begin(), partages.end());
}

std::string TChaineType::EtatInstanceEnChaine(int etat) {
  switch (etat) {
    case 0:
      return "EI_Valide";
    case 1:
      return "EI_EnChargement";
    case 2:
      return "EI_Detruite";
    default:
      return "Inconnu";
  }
}

// Negative values also end in the default text.
std::string TChaineType::RegleUniciteEnChaine(int regle) {
  switch (regle) {
    case 0:
      return "ruiSansRegle";
    case 1:
      return "ruiCleUnique";
    case 2:
      return "ruiCleUniqueSiNonNulle";
    default:
      return "Inconnu";
  }
}

}  // namespace zem
