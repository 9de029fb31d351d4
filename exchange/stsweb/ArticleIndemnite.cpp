/*
 * Builds the allowance rows of an export, each tying an individual, a structure and a MEFSTAT4
 * row. PreparerExport walks the classes and creates rows from the associations already noted in
 * tables 13, 15 and 6, so those tables must be prepared first. CompleterExport counts the finished
 * rows and marks controls on the driver. ListerEnfants picks the rows that go under an individual,
 * and GetValeurAttribut turns the stored row numbers into keys.
 */
#include "exchange/stsweb/ArticleIndemnite.h"

#include <map>

#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMEFStat4GEP.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinRelationDivisionMEFGEP.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinProfesseur.h"

namespace zem {

namespace {

const TInfoPropriete ProprietesIndemnite[] = {
    {"NumeroIndividu", "Cardinal", tkInteger, nullptr, 0},
    {"NumeroStructure", "Cardinal", tkInteger, nullptr, 1},
    {"NumeroMEFStat4", "Cardinal", tkInteger, nullptr, 2},
};

}  // namespace

// The index orders rows by individual, then by structure row, which is what lets ListerEnfants
// take the lowest structures first. The 3 has to match the number of entries in
// ProprietesIndemnite.
const TClasseArticleSTS<TArticleIndemnite> ClasseTArticleIndemnite{
    "TArticleIndemnite", ProprietesIndemnite, 3, "IndemniteParNumeroIndividuEtNumeroStructure",
    {TArticleIndemnite::ChampNumeroIndividu, TArticleIndemnite::ChampNumeroStructure}};

const TClasseArticle& TArticleIndemnite::ClasseArticle() const { return ClasseTArticleIndemnite; }

PErreurStatut TArticleIndemnite::GetValeurAttribut(int numeroChamp, std::string& texte) {
  // Indexed by field number, so the range check has to come before any use: individual in table
  // 13, structure in 15, MEFSTAT4 in 6. Field 1 holding row 4 gives the key of row 4 of table 15.
  static const std::uint8_t tables[] = {13, 15, 6};
  if (numeroChamp < ChampNumeroIndividu || numeroChamp > ChampNumeroMEFStat4)
    return std::make_unique<TErreurStatut>("TArticleIndemnite.GetValeurAttribut : Champ Inconnu !",
                                           TErreurStatut::StatutErreur |
                                               TErreurStatut::StatutARapporter);
  PErreurStatut statut;
  texte = ImportExport ? ImportExport::NumeroArticleVersCle(LireCardinal(numeroChamp),
                                                            tables[numeroChamp], statut,
                                                            *ImportExport)
                       : std::string();
  return statut;
}

void TTableImportExportINDEMNITE::ListerEnfants(TArticle* articleParent, TListeArticles& liste) {
  TListeArticles toutes;
  ListerLignesDe(ClasseTArticleIndemnite.NumeroIndex, TArticleIndemnite::ChampNumeroIndividu,
                 articleParent, toutes);
  // The limit of two applies to positions in the sorted list, not to rows added. The row is
  // fetched again by its number for the result, and the one taken from the temporary list is
  // released.
  for (int i = 0; i < toutes.NombreElements() && i < 2; ++i)
    if (TArticle* a = toutes.Article(i)) {
      liste.AjouterArticle(Article(a->Numero()));
      a->Liberer();
    }
}

// Works on the class that is current in WinClasse, so the caller must be positioned on it. In the
// walk, returning false goes on to the next formation and returning true stops.
bool TTableImportExportINDEMNITE::NumeroMEFSTAT4DeClasse(TImportExport& ie, std::uint32_t& numero) {
  const std::uint32_t division = WinClasse::Unite().Tampon()->DivisionGEP;
  if (division == 0) return false;
  bool trouve = false;
  WinRelationDivisionMEFGEP::ParcourirMEFGEPDeLaDivision(division, [&] {
    const std::string code = WinMEFGEP::Unite().Tampon()->CodeMEFStat4.str();
    if (code.empty()) return false;
    // Only the first four characters take part in the search: "12345" is looked up as "1234".
    const std::uint32_t mef4 = WinMEFStat4GEP::NumeroMEFStat4GEPDeCode(code.substr(0, 4));
    // The zero test has to stay first, since the number then indexes the view.
    if (mef4 == 0 || !WinMEFStat4GEP::Unite().Vue()[mef4].IndemnitePP) return false;
    // A MEFSTAT4 that gives an allowance but has no associated row in table 6 leaves the search
    // running, and a later formation may still answer.
    trouve = ie.NumeroAssocie(6, mef4, numero);
    return trouve;
  });
  return trouve;
}

PErreurStatut TTableImportExportINDEMNITE::PreparerExport(TImportExport& ie) {
  // With the structures or the individuals not open there is nothing to tie a row to, and the
  // preparation succeeds with no rows.
  if (!ie.Table(15) || !ie.Table(13)) return nullptr;
  const std::uint32_t position = WinClasse::Unite().NumeroCourant();
  const std::uint32_t parDefaut = WinProfesseur::NumeroProfesseurParDefaut();
  PErreurStatut statut;
  WinClasse::ParcourirClasses(0, [&] {
    ie.Progresser();
    const std::uint32_t classe = WinClasse::Unite().NumeroCourant();
    std::uint32_t division = 0;
    if (!ie.NumeroAssocie(15, classe, division)) return false;
    // A copy, so the class's teacher numbers no longer depend on the shared buffer.
    const TClasse c = *WinClasse::Unite().Tampon();
    std::vector<std::uint32_t> principaux;
    // Zero and the default teacher do not count as principal teachers: 12 and 0 leave just 12.
    for (const std::uint32_t p : {c.ProfPrincipal, c.ProfPrincipal2})
      if (p != 0 && p != parDefaut) principaux.push_back(p);
    std::uint32_t mef4 = 0;
    if (principaux.empty() || !NumeroMEFSTAT4DeClasse(ie, mef4)) return false;
    for (const std::uint32_t p : principaux) {
      std::uint32_t individu = 0;
      // A teacher without an exported individual is passed over, and the class's other one is
      // still tried.
      if (!ie.NumeroAssocie(13, p, individu)) continue;
      AjouterLigne(
          [&](TArticle& a) {
            a.EcrireCardinal(TArticleIndemnite::ChampNumeroIndividu, individu);
            a.EcrireCardinal(TArticleIndemnite::ChampNumeroStructure, division);
            a.EcrireCardinal(TArticleIndemnite::ChampNumeroMEFStat4, mef4);
          },
          statut);
      // Stops the walk over the classes at the first row that could not be added; that status is
      // returned once the position is restored.
      if (statut) return true;
    }
    return false;
  });
  // The walk moved the current class, so the caller's is put back; zero means there was none.
  if (position != 0) WinClasse::Unite().AllerA(position);
  return statut;
}

PErreurStatut TTableImportExportINDEMNITE::CompleterExport(TImportExport& importExport) {
  std::map<std::uint32_t, int> parStructure, parIndividu;
  // Ranks start at 1 and the walk ends at the first rank without a row.
  for (std::uint32_t rang = 1;; ++rang) {
    const std::uint32_t n = NumeroAuRang(rang, ClasseTArticleIndemnite.NumeroIndex);
    if (n == AucuneLigne) break;
    if (TArticle* a = Article(n)) {
      ++parStructure[a->LireCardinal(TArticleIndemnite::ChampNumeroStructure)];
      ++parIndividu[a->LireCardinal(TArticleIndemnite::ChampNumeroIndividu)];
    }
  }
  // With a limit of 1, two rows for one structure mark control 6 and two rows for one individual
  // mark control 7. With a limit of 2 it takes three. Exceeding a limit marks a control but does
  // not make the method fail.
  const int limite =
      WinEtablissement::SensibleEtablissement(importExport.Etablissement) != 0 ? 2 : 1;
  for (const auto& [structure, nombre] : parStructure)
    if (nombre > limite) importExport.MarquerControle(6);
  for (const auto& [individu, nombre] : parIndividu)
    if (nombre > limite) importExport.MarquerControle(7);
  return nullptr;
}

namespace ArticleIndemnite {

void Initialiser() {
  // The 23 is the table number under which TArticleIndividu::EstAExporter asks for these rows.
  ImportExport::EnregistrerKind<TTableImportExportINDEMNITE>(
      26, "TTableImportExportINDEMNITE", ClasseTArticleIndemnite, 23, false, true);
}

}  // namespace ArticleIndemnite

}  // namespace zem
