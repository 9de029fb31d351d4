/*
 * Holds what the record tables share: the link from an article's number to its base record, the
 * default steps of a run, and the transfer of the articles into the base. Transferer walks the
 * table with a TTransfertArticle, which journals warnings as it goes and keeps the first error for
 * Transferer to return.
 */
#include "exchange/stsweb/TableImportExport.h"

#include "exchange/stsweb/ArticleImportExport.h"
#include "exchange/stsweb/ImportExport.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"

namespace zem {

namespace TableImportExport {
namespace {

const Traduction::TTexte Textes[] = {
    {"TableImporExportWarningTransfertVersZEM",
     "Certaines données de la table %s n'ont pas pu être transférées dans la base"},
};

}  // namespace
}  // namespace TableImportExport

TTableImportExport::TTableImportExport(const TClasseArticle& classe, TBase* base,
                                       std::uint8_t numeroTable)
    : TTable(classe, base), NumeroTable(numeroTable) {}

// A null status means nothing to report, so a table without work of its own at this step can leave
// the default in place.
PErreurStatut TTableImportExport::PreparerTransfert(TImportExport&) { return nullptr; }

PErreurStatut TTableImportExport::PreparerExport(TImportExport&) { return nullptr; }

PErreurStatut TTableImportExport::CompleterExport(TImportExport&) { return nullptr; }

void TTableImportExport::ListerEnfants(TArticle*, TListeArticles&) {}

void TTableImportExport::AssocierNumero(std::uint32_t numeroArticle, std::uint32_t numero) {
  // Neither of these values is the number of a stored article, so they get no slot.
  if (numeroArticle == 0 || numeroArticle == AucuneLigne) return;
  // The article number is the index itself: associating article 5 in an empty table grows it to 6
  // slots, with 0 in slots 0 to 4.
  if (Correspondances.size() <= numeroArticle) Correspondances.resize(numeroArticle + 1, 0);
  Correspondances[numeroArticle] = numero;
}

// When it returns false, numero keeps the value the caller gave it. An association stored as 0
// also reads back as none.
bool TTableImportExport::NumeroAssocie(std::uint32_t numeroArticle, std::uint32_t& numero) const {
  if (numeroArticle >= Correspondances.size() || Correspondances[numeroArticle] == 0) return false;
  numero = Correspondances[numeroArticle];
  return true;
}

// True ends the walk, which happens on an error alone; an article of another type is passed over.
bool TTransfertArticle::Traiter(TListeArticles&) {
  auto* article = dynamic_cast<TArticleImportExport*>(ArticleCourant());
  if (!article) return false;
  article->ImportExport = ImportExport;
  Statut = article->Transferer();
  if (TErreurStatut::EstAvertissement(Statut.get())) {
    ImportExport->JournaliserStatut(Statut.get());
    // What the user is told about is gathered for the run's end message;
    // the rest is summed up once for the table.
    if (TErreurStatut::EstPourUtilisateur(Statut.get()))
      ImportExport->NoterPourUtilisateur(*Statut);
    else
      AvertissementNote = true;
    // Cleared once journaled, so that a warning on the last article is not taken for the result of
    // the walk.
    Statut.reset();
  }
  return TErreurStatut::EstErreur(Statut.get());
}

PErreurStatut TTableImportExport::Transferer(TImportExport& importExport) {
  TTransfertArticle transfert(importExport);
  Parcourir(NumeroIndex0, transfert);
  if (TErreurStatut::EstErreur(transfert.Statut.get())) return std::move(transfert.Statut);
  if (transfert.AvertissementNote)
    return std::make_unique<TErreurStatut>(
        Traduction::TraduireFormat("TableImporExportWarningTransfertVersZEM", NomClasse()),
        TErreurStatut::StatutAvertissement | TErreurStatut::StatutPourUtilisateur);
  return nullptr;
}

namespace TableImportExport {

std::int64_t NombreEnregistrementsAExporter() {
  // With 10 classes, 5 groups and the other tables empty or not found, the total is 7 + 10 + 10 +
  // 5 = 32.
  std::int64_t total = 7;
  for (const char* nom : {"CLASSE", "CLASSE", "GROUPE", "COURS", "PROFESSEUR", "MATIERE",
                          "FONCTIONPROF", "AHE", "MODALITE", "ALTERNANCE"})
    if (TUniteTable* unite = UniteTable::Trouver(nom)) total += unite->Nombre();
  return total;
}

void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace TableImportExport

}  // namespace zem
