/*
 * Writes the trace texts of published fields and their access paths, and settles the item class of
 * a field list. Both tracers return an empty text while tracing is off and use the default tracer
 * when given none.
 */
#include "exchange/objectmodel/ChampsPublies.h"

#include "framework/Traceur.h"

namespace zem {

const TInfoClasse ClasseTChampPublie{"TChampPublie", &ClasseTObject};

std::string TInfosAcces::TracerProprietes(TCustomTraceur* traceur) {
  if (!GetTraceActive()) return {};
  if (!traceur) traceur = TraceurParDefaut();
  std::string etapes;
  // Steps 3 and 7 give "[3, 7]"; an empty path gives "[]".
  for (int e : Etapes) etapes += (etapes.empty() ? "" : ", ") + std::to_string(e);
  return traceur->EcrireValeur("Etapes", "[" + etapes + "]");
}

std::string TChampPublie::TracerProprietes(TCustomTraceur* traceur) {
  if (!GetTraceActive()) return {};
  if (!traceur) traceur = TraceurParDefaut();
  std::string t = TProprietePubliee::TracerProprietes(traceur);
  t += traceur->EcrireValeur("ReferenceIndexee", TableauType::TexteBooleen(ReferenceIndexee));
  t += traceur->EcrireValeur("ReferenceNulle", TableauType::TexteBooleen(ReferenceNulle));
  if (infosAcces_) t += traceur->EcrireValeur("InfosAcces", infosAcces_->Tracer(0, traceur));
  return t;
}

// With another item class that does not derive from TChampPublie, Champ's dynamic_cast answers
// null.
TListeChampsPublies::TListeChampsPublies(TClass classe,
                                         const TClasseProprietePubliee* classeElement)
    : TListeProprietesPubliees(classe,
                               classeElement ? classeElement : ClasseProprieteDe<TChampPublie>()) {}

}  // namespace zem
