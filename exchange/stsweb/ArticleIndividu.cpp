/*
 * Reads staff individuals, turns those who teach into teachers and decides which are exported.
 * Transferer makes an imported teacher, plus a details record when a transfer store is open.
 * MettreAJourVS runs MettreAJourProfesseur over the rows; that method calls Transferer first,
 * because a base teacher is matched through the imported one. For an export, AjouterARE adds hour
 * rows to table 24, which EstAExporter later looks for. Grades and functions are kept as row
 * numbers of tables 21 and 20, and the stores are worked through shared current positions, so the
 * order of moves matters.
 */
#include "exchange/stsweb/ArticleIndividu.h"

#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "exchange/objectmodel/ConversionImportExport.h"
#include "exchange/stsweb/ArticleARE.h"
#include "exchange/stsweb/ArticleFonction.h"
#include "exchange/stsweb/ArticleIndemnite.h"
#include "exchange/stsweb/ArticleGrade.h"
#include "framework/ShortString.h"
#include "framework/Format.h"
#include "framework/Times.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationProfAHE.h"
#include "model/resources/WinAHE.h"
#include "model/resources/WinFonctionProf.h"
#include "model/resources/WinGrade.h"
#include "model/resources/WinInfosProfesseur.h"
#include "model/resources/WinProfesseur.h"
#include "store/Xi.h"

namespace zem {

namespace {

const TInfoPropriete ProprietesIndividu[] = {
    {"TypeRessource", "string", tkLString, nullptr, 0},
    {"Id", "Integer", tkInteger, nullptr, 1},
    {"Sexe", "string", tkLString, nullptr, 2},
    {"NumeroCivilite", "Cardinal", tkInteger, nullptr, 3},
    {"NomUsage", "string", tkLString, nullptr, 4},
    {"NomPatronimique", "string", tkLString, nullptr, 5},
    {"Prenom", "string", tkLString, nullptr, 6},
    {"DateNaissance", "TDateTime", tkFloat, nullptr, 7},
    {"NumeroGrade", "Cardinal", tkInteger, nullptr, 8},
    {"NumeroFonction", "Cardinal", tkInteger, nullptr, 9},
};

// Changes only a to z, so "ens" becomes "ENS" while an accented letter keeps its case.
std::string Majuscules(std::string texte) {
  for (char& c : texte)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return texte;
}

}  // namespace

// The index on the id is the one PreparerRechercheParCode hands out and MettreAJourVS walks. The
// 10 has to match the number of entries in ProprietesIndividu.
const TClasseArticleSTS<TArticleIndividu> ClasseTArticleIndividu{
    "TArticleIndividu", ProprietesIndividu, 10, "IndividuParId", {TArticleIndividu::ChampId}};

const TClasseArticle& TArticleIndividu::ClasseArticle() const { return ClasseTArticleIndividu; }

// Runs before the fields are read, so Convertir can replace these marks. NoterGrade and
// MettreAJourProfesseur test for AucuneLigne to leave alone a grade the file did not give.
PErreurStatut TArticleIndividu::LierAuParent() {
  EcrireCardinal(ChampNumeroGrade, AucuneLigne);
  EcrireCardinal(ChampNumeroFonction, AucuneLigne);
  return nullptr;
}

PErreurStatut TArticleIndividu::Convertir(int numeroChamp, const std::string& texte) {
  PErreurStatut statut;
  switch (numeroChamp) {
    case ChampId:
      EcrireEntier(ChampId, TConversionImportExport::TexteVersEntier(texte));
      return nullptr;
    case ChampNumeroCivilite:
      // A civility the file lacks leaves none, and the individual is read.
      return ConvertirCode(numeroChamp, texte, 5, false);
    case ChampNumeroGrade:
    case ChampNumeroFonction:
      // The field takes whatever the lookup returns, even when the lookup also sets a status; that
      // status then goes back to the reader.
      EcrireCardinal(numeroChamp,
                     ImportExport ? ImportExport::CleVersNumeroArticle(
                                        texte, numeroChamp == ChampNumeroGrade ? 21 : 20, true,
                                        false, *ImportExport, statut)
                                  : AucuneLigne);
      return statut;
    default:
      return TArticleSTS::Convertir(numeroChamp, texte);
  }
}

PErreurStatut TArticleIndividu::GetValeurAttribut(int numeroChamp, std::string& texte) {
  // The id is the one field written for an individual; another number gets the base class's
  // unknown field error.
  if (numeroChamp != ChampId) return TArticleImportExport::GetValeurAttribut(numeroChamp, texte);
  GetCode(texte);
  return nullptr;
}

// The hours and allowance rows must exist before this is asked, since their presence decides the
// answer.
bool TArticleIndividu::EstAExporter(PErreurStatut&) {
  bool estLocal = false;
  if (!EstEnseignant(estLocal) || estLocal) return false;
  auto* ares = dynamic_cast<TTableImportExportSTS*>(Table(24));
  // Without the hours table there is nothing to filter on, so each national teacher is exported.
  if (!ares) return true;
  if (!ares->LignesDe(ClasseTArticleARE.NumeroIndex, TArticleARE::ChampNumeroIndividu, Numero())
           .empty())
    return true;
  auto* indemnites = dynamic_cast<TTableImportExportSTS*>(Table(23));
  // An allowance table that is not open counts as no allowance.
  return indemnites && !indemnites
                            ->LignesDe(ClasseTArticleIndemnite.NumeroIndex,
                                       TArticleIndemnite::ChampNumeroIndividu, Numero())
                            .empty();
}

// A negative id means no code. Without the test the cast would turn -1 into 4294967295.
void TArticleIndividu::GetCode(std::string& texte) {
  const std::int32_t id = LireEntier(ChampId);
  texte = id < 0 ? std::string() : TConversionImportExport::EntierVersTexte(static_cast<std::uint32_t>(id));
}

// Overwrites this article's own id with the one sought, so it should be called on an article that
// serves as a search key.
void TArticleIndividu::PreparerRechercheParCode(const std::string& texte, int& numeroIndex) {
  EcrireEntier(ChampId, TConversionImportExport::TexteVersEntier(texte));
  numeroIndex = static_cast<int>(ClasseTArticleIndividu.NumeroIndex);
}

// The lookup's status is not passed on, since the caller only compares the text.
std::string TArticleIndividu::CodeFonction() {
  const std::uint32_t fonction = LireCardinal(ChampNumeroFonction);
  if (!ImportExport || fonction == AucuneLigne) return std::string();
  PErreurStatut statut;
  return ImportExport::NumeroArticleVersCle(fonction, 20, statut, *ImportExport);
}

// Case is ignored in both the resource type and the function code. "LOCAL" is accepted before any
// look at the function, and a type other than "LOCAL" or "EPP" is refused. estLocal is set on each
// path, so callers can read it whatever the answer.
bool TArticleIndividu::EstEnseignant(bool& estLocal) {
  const std::string type = Majuscules(LireChaine(ChampTypeRessource));
  estLocal = type == "LOCAL";
  if (estLocal) return true;
  if (type != "EPP") return false;
  if (LireCardinal(ChampNumeroFonction) == 0) return true;
  const std::string code = Majuscules(CodeFonction());
  return code == "ENS" || code == "FIJ";
}

// An individual who does not teach gives neither a teacher nor an error.
PErreurStatut TArticleIndividu::Transferer() {
  bool estLocal = false;
  if (!EstEnseignant(estLocal)) return nullptr;
  // This is the shared buffer that the insertion below stores, so it is initialised first and the
  // fields are filled before the insert.
  TProfesseurGEP& p = *WinProfesseurGEP::Unite().Tampon();
  WinProfesseurGEP::InitialiserProfesseurGEP(p);
  std::uint32_t fonction = 0;
  // The row number of the function is turned into a base number here; zero is excluded because the
  // number indexes the view further down.
  const bool avecFonction = Associe(20, ChampNumeroFonction, fonction) && fonction != 0;
  std::string id;
  GetCode(id);
  p.NumeroIndividu = id;
  p.Etablissement = EtablissementDuRun();
  p.Nom = LireChaine(ChampNomUsage);
  p.Prenom = LireChaine(ChampPrenom);
  p.TypeRessourceProf = estLocal ? 1 : 0;
  const std::string sexe = LireChaine(ChampSexe);
  int valeur = 0;
  // Text that is not a number leaves the initial value: "1" gives 1, "F" changes nothing.
  if (!sexe.empty() && TryStrToInt(sexe, valeur)) p.Sexe = valeur;
  if (avecFonction) p.Fonction = WinFonctionProf::Unite().Vue()[fonction].Libelle.str();
  // The details go to the national layer's store of a transfer; outside
  // one (no store) the teacher alone is made.
  void* details = GEPStruc::StockGEP(GEPStruc::TStockGEP::DetailsProfesseur);
  // A refused insert is a warning only during a transfer. MettreAJourProfesseur looks the teacher
  // up by id afterwards, whether or not this insert succeeded.
  if (!WinProfesseurGEP::InsererProfesseurGEPCourant())
    return details ? ErreurTransfert() : nullptr;
  if (!details) return nullptr;
  // Read right after the insert, while the new teacher is still the current one.
  const std::uint32_t professeurGEP = WinProfesseurGEP::Unite().NumeroCourant();
  Associer(professeurGEP);
  // Filled aside from zeroed members, then copied whole into the store's buffer, so nothing of a
  // previous teacher's details remains.
  GEPStruc::TDetailsProfesseurGEP d{};
  d.ProfesseurGEP = professeurGEP;
  // The birth name is kept only when it differs from the name in use: "A" and "A" leave it empty,
  // "B" and "A" keep "B".
  if (LireChaine(ChampNomPatronimique) != LireChaine(ChampNomUsage))
    d.NomJeuneFille = LireChaine(ChampNomPatronimique);
  d.DateNaissance = LireDateHeure(ChampDateNaissance);
  // The details carry the row number of the grade, not a base number. NoterGrade files the label
  // under the same number, and the two must stay equal for the grade to be found.
  d.Grade = static_cast<std::int32_t>(LireCardinal(ChampNumeroGrade));
  NoterGrade(LireCardinal(ChampNumeroGrade));
  // The service quota comes from the base's preferences, as the individual's fields hold none.
  d.QuotiteMinutes = WinPreference::InfosBaseCourante().ServiceProfesseurParDefaut;
  if (avecFonction) d.FonctionProf = fonction;
  *static_cast<GEPStruc::TDetailsProfesseurGEP*>(details) = d;
  Xi::Inserer(details);
  return nullptr;
}

void TArticleIndividu::NoterGrade(std::uint32_t rang) {
  // The details name a grade by a code of the national layer's grades
  // store, as the GEP files do: here the grade's row, with its label.
  auto* grade = static_cast<GEPStruc::TGradeGEP*>(GEPStruc::StockGEP(GEPStruc::TStockGEP::Grades));
  // No grades store, no driver or no grade leaves nothing to note.
  if (!grade || !ImportExport || rang == AucuneLigne) return;
  TTableImportExport* grades = ImportExport->Table(21);
  TArticle* ligne = grades ? grades->Article(rang) : nullptr;
  if (!ligne) return;
  *grade = GEPStruc::TGradeGEP{};
  // The buffer serves as the search key, so the code is set before the search. Three teachers with
  // grade row 7 share one record of code 7: the first inserts it and the others find it.
  grade->Code = static_cast<std::int32_t>(rang);
  Xi::Chercher(grade, 1);
  if (Xi::Statut == Xi::StatutTrouve) return;
  *grade = GEPStruc::TGradeGEP{};
  // The record is rebuilt after the search, because the same buffer served for it and must hold
  // only the new grade when inserted.
  grade->Code = static_cast<std::int32_t>(rang);
  grade->Libelle = ligne->LireChaine(TArticleGrade::ChampCode);
  Xi::Inserer(grade);
}

// Finds the base teacher this individual stands for and writes only the values that differ.
PErreurStatut TArticleIndividu::MettreAJourProfesseur() {
  bool estLocal = false;
  if (!ImportExport || !EstEnseignant(estLocal)) return nullptr;
  // The status is kept and returned at each later exit; a warning here does not stop the update.
  PErreurStatut statut = Transferer();
  std::string id;
  GetCode(id);
  const std::uint32_t etablissement = EtablissementDuRun();
  // Without an imported teacher of this id in the run's establishment there is nothing to match.
  if (!WinProfesseurGEP::AllerAuProfesseurGEPDeNumeroIndividu(etablissement,
                                                            ShortString<10>(id).str()))
    return statut;
  const std::uint32_t professeurGEP = WinProfesseurGEP::Unite().NumeroCourant();
  // A copy, since the searches that follow may move the current record.
  const TProfesseurGEP gep = *WinProfesseurGEP::Unite().Tampon();
  std::uint32_t professeur = 0;
  // An existing relation wins. Failing that, the name decides, but only when exactly one imported
  // teacher of the establishment bears it: with two of the same name no base teacher is chosen.
  if (WinRelationProfesseurProfesseurGEP::AllerALaRelationDeProfesseurGEP(professeurGEP))
    professeur = WinRelationProfesseurProfesseurGEP::Unite().Tampon()->Professeur;
  else if (WinProfesseurGEP::NombreDeProfesseursGEPDeNom(etablissement, gep.Nom.str(),
                                                         gep.Prenom.str()) == 1 &&
           WinProfesseur::AllerAuProfesseurDeNom(gep.Nom.str(), gep.Prenom.str()))
    professeur = WinProfesseur::Unite().NumeroCourant();
  // Leaves the teacher current for the birth date change below, and requires that the teacher has
  // an infos record for the grade and function.
  if (professeur == 0 || !WinProfesseur::AllerAuProfesseur(professeur) ||
      !WinInfosProfesseur::AllerAuInfosProfesseurDeProfesseur(professeur))
    return statut;
  // Notes the base teacher's number, where Transferer notes the imported teacher's.
  Associer(professeur);
  bool modifie = false;
  // A birth date the file does not give (or gives unreadable) is no date:
  // the teacher keeps the one the base holds.
  const TDateTime naissance = LireDateHeure(ChampDateNaissance);
  // Equal dates are not written, so an unchanged teacher is not listed as modified.
  if (naissance != 0 && WinProfesseur::Unite().Tampon()->DateNaissance != naissance)
    modifie |= WinProfesseur::ModifierDateNaissanceProfesseurCourant(naissance);
  if (const std::uint32_t grade = LireCardinal(ChampNumeroGrade); grade != AucuneLigne) {
    if (auto* table = Table(21))
      if (auto* a = dynamic_cast<TArticleGrade*>(table->Article(grade)))
        if (a->ChercherOuCreerGrade()) {
          // The number of the grade found or created is taken from the current position. The infos
          // record is then made current again, because the comparison and the change both act on
          // the current one.
          const std::uint32_t g = WinGrade::Unite().NumeroCourant();
          if (WinInfosProfesseur::AllerAuInfosProfesseurDeProfesseur(professeur) &&
              WinInfosProfesseur::Unite().Tampon()->Grade != g)
            modifie |= WinInfosProfesseur::ModifierGradeInfosProfesseurCourant(g);
        }
  }
  if (const std::uint32_t fonction = LireCardinal(ChampNumeroFonction);
      fonction != AucuneLigne && fonction != 0) {
    if (auto* table = Table(20))
      if (auto* a = dynamic_cast<TArticleFonction*>(table->Article(fonction)))
        if (a->ChercherOuCreerFonction()) {
          // Same order as for the grade: take the number, return to the teacher's infos record,
          // compare, then write.
          const std::uint32_t f = WinFonctionProf::Unite().NumeroCourant();
          if (WinInfosProfesseur::AllerAuInfosProfesseurDeProfesseur(professeur) &&
              WinInfosProfesseur::Unite().Tampon()->FonctionProf != f)
            modifie |= WinInfosProfesseur::ModifierFonctionProfInfosProfesseurCourant(f);
        }
  }
  // Listed by row number in this table, not by base number, and only if at least one change
  // succeeded.
  if (modifie) ImportExport->AjouterProfesseurModifie(Numero());
  return statut;
}

PErreurStatut TArticleIndividu::AjouterARE() {
  auto* ares = ImportExport ? dynamic_cast<TTableImportExportARE*>(ImportExport->Table(24)) : nullptr;
  if (!ares) return nullptr;
  // The walk below moves both current positions, so they are noted here and restored at the end.
  const std::uint32_t aheCourante = WinAHE::Unite().NumeroCourant();
  const std::uint32_t lienCourant = WinRelationProfAHE::Unite().NumeroCourant();
  // The callback returns false on each path, so one unusable link does not end the walk over the
  // others.
  WinRelationProfAHE::ParcourirAHEDuProfesseurCourant([&] {
    const std::uint32_t ahe = WinRelationProfAHE::Unite().Tampon()->AHE;
    const std::int32_t minutes = WinRelationProfAHE::Unite().Tampon()->DureeAHE;
    // Checked before the number indexes the view.
    if (!WinAHE::ExisteAHE(ahe)) return false;
    const TAHE a = WinAHE::Unite().Vue()[ahe];
    // The academy's AHE are none of the establishment's to send.
    if (a.Genre != 0) return false;
    // This test comes before the one on the duration, so a link that fails both marks control 5
    // and not control 3.
    if (!a.DepuisGEP || a.Code.str().empty()) {
      ImportExport->MarquerControle(5);
      return false;
    }
    if (minutes <= 0) {
      ImportExport->MarquerControle(3);
      return false;
    }
    std::uint32_t type = 0;
    // Hours whose AHE has no associated row in table 4 are left out without marking a control.
    if (!ImportExport->NumeroAssocie(4, ahe, type)) return false;
    // A row that cannot be stored is left out; the export goes on.
    ares->AjouterARE(Numero(), type, TCustomTime::MinutesEnHeuresDecimales(minutes));
    return false;
  });
  // Zero means nothing was current before the walk, so there is no position to return to.
  if (aheCourante != 0) WinAHE::Unite().AllerA(aheCourante);
  if (lienCourant != 0) WinRelationProfAHE::Unite().AllerA(lienCourant);
  return nullptr;
}

PErreurStatut TTableImportExportIndividu::MettreAJourVS(TImportExport& importExport) {
  // The updates move the current teacher and infos record; both are put back after the walk.
  const std::uint32_t professeur = WinProfesseur::Unite().NumeroCourant();
  const std::uint32_t infos = WinInfosProfesseur::Unite().NumeroCourant();
  const std::uint32_t index = ClasseTArticleIndividu.NumeroIndex;
  for (std::uint32_t rang = 1;; ++rang) {
    const std::uint32_t numero = NumeroAuRang(rang, index);
    // Ranks follow the id index from 1, and the first one without a row ends the walk.
    if (numero == AucuneLigne) break;
    auto* a = dynamic_cast<TArticleIndividu*>(Article(numero));
    if (!a) break;
    // Needed before the call, because MettreAJourProfesseur returns at once without a driver.
    a->ImportExport = &importExport;
    // What one teacher's update says does not stop the others'.
    a->MettreAJourProfesseur();
  }
  if (professeur != 0) WinProfesseur::AllerAuProfesseur(professeur);
  if (infos != 0) WinInfosProfesseur::AllerAuInfosProfesseur(infos);
  return nullptr;
}

namespace ArticleIndividu {

void Initialiser() {
  // The 13 is the table number under which the allowances look up the individual of a teacher.
  ImportExport::EnregistrerKind<TTableImportExportIndividu>(16, "TTableImportExportIndividu",
                                                            ClasseTArticleIndividu, 13, true, true);
}

}  // namespace ArticleIndividu

}  // namespace zem
