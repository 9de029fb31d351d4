/*
 * Turns a flat list of (element, parent) pairs into the tree of writers used for the export.
 * Construire reads the pairs in order and looks writers up by element name, making those it does
 * not find. The root belongs to the caller and the other writers to this object, so the root must
 * still be alive when this object is destroyed.
 */
#include "exchange/stsweb/StructureExportSTSWeb.h"

#include "exchange/stsweb/XMLWriter.h"

namespace zem {

namespace StructureExportSTSWeb {

const std::vector<TPaire>& Paires() {
  // Each parent stands on an earlier line than its children. "SERVICES" comes twice as a child:
  // the second pair finds the writer made by the first and hangs it under "GROUPE" too.
  static const std::vector<TPaire> paires = {
      {"ZEM_STS", nullptr},
      {"PARAMETRES", "ZEM_STS"},
      {"DONNEES", "ZEM_STS"},
      {"UAJ", "PARAMETRES"},
      {"ANNEE_SCOLAIRE", "PARAMETRES"},
      {"APPLICATION_SOURCE", "PARAMETRES"},
      {"HORAIRES", "DONNEES"},
      {"ALTERNANCES", "DONNEES"},
      {"INDIVIDUS", "DONNEES"},
      {"STRUCTURE", "DONNEES"},
      {"HORAIRE", "HORAIRES"},
      {"ALTERNANCE", "ALTERNANCES"},
      {"SEMAINES", "ALTERNANCE"},
      {"DATE_DEBUT_SEMAINE", "SEMAINES"},
      {"INDIVIDU", "INDIVIDUS"},
      {"DIVISIONS", "STRUCTURE"},
      {"GROUPES", "STRUCTURE"},
      {"INDEMNITES", "INDIVIDU"},
      {"ARES", "INDIVIDU"},
      {"DIVISION", "DIVISIONS"},
      {"GROUPE", "GROUPES"},
      {"INDEMNITE", "INDEMNITES"},
      {"ARE", "ARES"},
      {"SERVICES", "DIVISION"},
      {"DIVISIONS_APPARTENANCE", "GROUPE"},
      {"SERVICES", "GROUPE"},
      {"SERVICE", "SERVICES"},
      {"ENSEIGNANTS", "SERVICE"},
      {"DIVISION_APPARTENANCE", "DIVISIONS_APPARTENANCE"},
      {"ENSEIGNANT", "ENSEIGNANTS"},
      {"COURS_RATTACHES", "ENSEIGNANT"},
      {"COURS", "COURS_RATTACHES"},
  };
  return paires;
}

}  // namespace StructureExportSTSWeb

TStructureExportSTSWeb::TStructureExportSTSWeb(TImportExport& importExport)
    : importExport_(&importExport) {}

// Defined here, where TXMLWriter is a complete type, because destroying the unique_ptr members
// needs it.
TStructureExportSTSWeb::~TStructureExportSTSWeb() {
  // The root outlives the writers made here: it keeps no link to them.
  if (racine_) racine_->Fils.clear();
}

TXMLWriter* TStructureExportSTSWeb::Trouver(const std::string& balise) const {
  if (racine_ && racine_->Balise == balise) return racine_;
  for (const auto& e : ecrivains_)
    if (e->Balise == balise) return e.get();
  return nullptr;
}

TXMLWriter* TStructureExportSTSWeb::TrouverOuCreer(const std::string& balise) {
  if (TXMLWriter* e = Trouver(balise)) return e;
  // Growing the vector moves the unique_ptrs, not the writers, so pointers already handed out or
  // linked as children stay good.
  ecrivains_.push_back(std::make_unique<TXMLWriter>(*importExport_, nullptr, balise));
  return ecrivains_.back().get();
}

void TStructureExportSTSWeb::Construire(TXMLWriter& racine) {
  // Set before the loop, so that the "ZEM_STS" pair finds a caller's root of that name instead of
  // making another.
  racine_ = &racine;
  for (const StructureExportSTSWeb::TPaire& p : StructureExportSTSWeb::Paires()) {
    TXMLWriter* fils = TrouverOuCreer(p.Balise);
    if (p.Parent) TrouverOuCreer(p.Parent)->AjouterFils(fils);
  }
}

}  // namespace zem
