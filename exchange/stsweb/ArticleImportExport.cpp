/*
 * Supplies the fallback behaviour of a record kind for the operations it does not override. The
 * steps of reading and transfer succeed with a null status, the code operations do nothing useful,
 * and a record is accepted for export. Converting or reading a field ends in an error instead,
 * because only a field number that no override handled gets here. The lookups of tables and
 * associated numbers go through the driver pointer and answer nothing while it is null.
 */
#include "exchange/stsweb/ArticleImportExport.h"

#include "exchange/stsweb/ImportExport.h"
#include "exchange/stsweb/TableImportExport.h"
#include "framework/Format.h"

namespace zem {

const TClasseArticleDe<TArticleImportExport> ClasseTArticleImportExport{"TArticleImportExport",
                                                                        &ClasseTArticle};

const TClasseArticle& TArticleImportExport::ClasseArticle() const {
  return ClasseTArticleImportExport;
}

// The suffix begins with a dot, so joined to the class name it reads as "Class.Operation :
// message".
PErreurStatut TArticleImportExport::ChampInconnu(const char* suite) const {
  return std::make_unique<TErreurStatut>(std::string(NomClasse()) + suite,
                                         TErreurStatut::StatutErreur);
}

PErreurStatut TArticleImportExport::ErreurLienParent() const {
  return std::make_unique<TErreurStatut>(
      Format("%s - Impossible de lier au parent", NomClasse()),
      TErreurStatut::StatutErreur | TErreurStatut::StatutARapporter);
}

PErreurStatut TArticleImportExport::Transferer() { return nullptr; }

PErreurStatut TArticleImportExport::Convertir(int, const std::string&) {
  return ChampInconnu(".Convertir : Champ inconnu !");
}

PErreurStatut TArticleImportExport::GetValeurAttribut(int, std::string&) {
  return ChampInconnu(".GetValeurAttribut : Champ Inconnu !");
}

void TArticleImportExport::GetCode(std::string& texte) { texte.clear(); }

// Leaves numeroIndex as the caller set it.
void TArticleImportExport::PreparerRechercheParCode(const std::string&, int&) {}

PErreurStatut TArticleImportExport::LierAuParent() { return nullptr; }

PErreurStatut TArticleImportExport::TerminerLecture() { return nullptr; }

bool TArticleImportExport::EstAExporter(PErreurStatut&) { return true; }

bool TArticleImportExport::EstValeurParDefautParNumeroChamp(int) { return false; }

TTableImportExport* TArticleImportExport::Table(int numero) const {
  return ImportExport ? ImportExport->Table(numero) : nullptr;
}

// Without a driver the answer is false and numero keeps its former value, so callers give it one
// before the call.
bool TArticleImportExport::NumeroAssocie(int numeroTable, std::uint32_t numeroArticle,
                                         std::uint32_t& numero) const {
  return ImportExport && ImportExport->NumeroAssocie(numeroTable, numeroArticle, numero);
}

// Carries the warning bit and not the error bit, unlike ErreurLienParent: one refused record is
// reported without counting as an error.
PErreurStatut TArticleImportExport::ErreurTransfert() {
  return std::make_unique<TErreurStatut>(
      Format("%s - Erreur lors du transfert vers ZEM - %s", NomClasse(), Resume()),
      TErreurStatut::StatutAvertissement | TErreurStatut::StatutARapporter);
}

}  // namespace zem
