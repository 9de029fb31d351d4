/*
 * Turns service rows into imported services, then into courses to be placed. Transferer writes one
 * imported service per known teacher of a row, or a single one when the row has no teacher.
 * GenererCours later walks the rows by the co-teaching index and has CreerCours cut the hours into
 * courses that receive classes and teachers; co-teaching rows that differ in subject are held back
 * and share their courses. These steps pass the course along as the current one of WinCours, so
 * their order matters. The subjects, modes, structures and individuals must have their
 * associations beforehand.
 */
#include "exchange/stsweb/ArticleService.h"

#include <algorithm>

#include "exchange/gep/tables/WinRelationCoursServiceGEP.h"
#include "exchange/objectmodel/ConversionImportExport.h"
#include "exchange/objectmodel/ListeArticles.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "exchange/stsweb/ArticleEnseignant.h"
#include "exchange/stsweb/ArticleGroupe.h"
#include "exchange/stsweb/ArticleProgramme.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinAffDomaine.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationMatiereMatiereGEP.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinModalite.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"
#include "store/Xi.h"

namespace zem {

namespace {

// The last number of each entry is the field's value in the class's enum, so both must change
// together.
const TInfoPropriete ProprietesService[] = {
    {"NumeroMatiere", "Cardinal", tkInteger, nullptr, 0},
    {"NumeroModCours", "Cardinal", tkInteger, nullptr, 1},
    {"NumeroStructure", "Cardinal", tkInteger, nullptr, 2},
    {"EstGroupe", "Boolean", tkEnumeration, nullptr, 3},
    {"Heure", "Double", tkFloat, nullptr, 4},
    {"CoEnseignement", "Boolean", tkEnumeration, nullptr, 5},
};

const Traduction::TTexte TextesService[] = {
    {"ArticleServiceIndividuAbsent",
     "L'individu réalisant le service n'est pas dans la liste des individus (DUREE=%f)"},
    {"ArticleServiceErreurCreationCours",
     "Erreur lors de la création des cours à partir du service STSWEB n°%d"},
    {"ArticleServiceErreurCoEnseignement",
     "Erreur lors de l'ajout dans un service de co-enseignement du service STSWEB n°%d"},
};

// Null when the run has no table 22 or when that table is of another class; callers have to test
// the result.
TTableImportExportEnseignant* Enseignants(const TArticleImportExport& a) {
  return dynamic_cast<TTableImportExportEnseignant*>(a.Table(22));
}

TArticle* Enseignant(const TArticleImportExport& a, std::uint32_t numero) {
  TTableImportExportEnseignant* t = Enseignants(a);
  return t ? t->Article(numero) : nullptr;
}

const TypeDomaineHebdomadaire AnneeEntiere = TypeDomaineHebdomadaire::Intervalle(1, 52);

}  // namespace

void TClasseArticleService::DefinirIndex(TTable& table) const {
  DefinirIndexSTS(table);
  using A = TArticleService;
  // This order brings together the rows that may share courses: same structure, mode, co-teaching
  // flag and hours. GenererCours relies on it, as it compares a row only with the group being
  // gathered. The subject is left out because it is what differs between such rows. The index
  // number is known only once this has run.
  NumeroIndexCoEnseignement = table.AjouterIndex(
      "ServiceParEstGroupeEtNumeroStructureEtNumeroModCoursEtHeureEtCoEns",
      {A::ChampEstGroupe, 0, 0, A::ChampNumeroStructure, 0, 0, A::ChampNumeroModCours, 0, 0,
       A::ChampCoEnseignement, 0, 0, A::ChampHeure, 0, 0},
      ruiSansRegle);
}

const TClasseArticleService ClasseTArticleService{
    "TArticleService",
    ProprietesService,
    6,
    "ServiceParEstGroupeEtNumeroStructureEtNumeroMatiereEtNumeroModCours",
    {TArticleService::ChampEstGroupe, TArticleService::ChampNumeroStructure,
     TArticleService::ChampNumeroMatiere, TArticleService::ChampNumeroModCours}};

const TClasseArticle& TArticleService::ClasseArticle() const { return ClasseTArticleService; }

// Subject and mode arrive as codes and are stored as row numbers of tables 10 and 8. The structure
// and the group flag are not settled here but by LierAuParent.
PErreurStatut TArticleService::Convertir(int numeroChamp, const std::string& texte) {
  switch (numeroChamp) {
    case ChampNumeroMatiere:
      return ConvertirCode(numeroChamp, texte, 10, true);
    case ChampNumeroModCours:
      return ConvertirCode(numeroChamp, texte, 8, true);
    case ChampHeure:
    case ChampCoEnseignement:
      return TArticleSTS::Convertir(numeroChamp, texte);
    default:
      return TArticleImportExport::Convertir(numeroChamp, texte);
  }
}

PErreurStatut TArticleService::GetValeurAttribut(int numeroChamp, std::string& texte) {
  PErreurStatut statut;
  switch (numeroChamp) {
    case ChampNumeroMatiere:
    case ChampNumeroModCours:
      // The reverse of Convertir: the stored row number becomes the code again, which needs the
      // run's tables. Without a run the text is empty.
      texte = ImportExport ? ImportExport::NumeroArticleVersCle(
                                 LireCardinal(numeroChamp),
                                 numeroChamp == ChampNumeroMatiere ? 10 : 8, statut, *ImportExport)
                           : std::string();
      return statut;
    case ChampHeure:
      texte = TConversionImportExport::ReelVersTexte(LireReel(ChampHeure));
      return nullptr;
    case ChampCoEnseignement:
      texte = TConversionImportExport::BooleenVersTexte(LireBooleen(ChampCoEnseignement));
      return nullptr;
    default:
      return TArticleImportExport::GetValeurAttribut(numeroChamp, texte);
  }
}

void TTableImportExportService::ListerEnfants(TArticle* articleParent, TListeArticles& liste) {
  if (!articleParent) return;
  // Groups and divisions are numbered in tables of their own, so division 3 and group 3 can both
  // exist. Only the flag together with the number names one structure.
  const bool groupe = dynamic_cast<TArticleGroupe*>(articleParent) != nullptr;
  const std::uint32_t structure = articleParent->Numero();
  const std::uint32_t index = ClasseTArticleService.NumeroIndex;
  // The unique index leads with the structure: its rows follow one another
  // from the first one at or after (structure, no subject, no mode).
  TArticle* cle = ClasseArticle->ArticleTransitoire(nullptr, AucuneLigne);
  cle->EcrireBooleen(TArticleService::ChampEstGroupe, groupe);
  cle->EcrireCardinal(TArticleService::ChampNumeroStructure, structure);
  // 2 is the outcome for which nothing is listed; starting from it keeps the loop from running on
  // an unset result.
  int trouve = 2;
  std::uint32_t rang = Chercher(*cle, index, trouve);
  cle->Liberer();
  for (; trouve != 2 && rang != AucuneLigne; ++rang) {
    const std::uint32_t numero = NumeroAuRang(rang, index);
    if (numero == AucuneLigne) break;
    TArticle* a = Article(numero);
    // The first row of another structure ends the list, since the index keeps the rows of one
    // structure together.
    if (!a || a->LireBooleen(TArticleService::ChampEstGroupe) != groupe ||
        a->LireCardinal(TArticleService::ChampNumeroStructure) != structure)
      break;
    liste.AjouterArticle(a);
  }
}

// The parent's class decides the group flag and its row number becomes the structure. Without a
// parent neither field is written.
PErreurStatut TArticleService::LierAuParent() {
  if (!Parent) return ErreurLienParent();
  EcrireCardinal(ChampNumeroStructure, Parent->Numero());
  EcrireBooleen(ChampEstGroupe, dynamic_cast<TArticleGroupe*>(Parent) != nullptr);
  return nullptr;
}

// The result is in half places of the grid. While no conversion is installed it is 0, which
// CreerCours refuses as hours.
std::int32_t TArticleService::DureeConvertie(double heures) const {
  const auto& convertir = ArticleProgramme::Services.DureeGEPVersDuree;
  return convertir ? convertir(heures) : 0;
}

// False means that there is no table of teachers; true with an empty list means a service without
// a teacher. Callers treat the two differently: the first makes nothing, the second still makes a
// service or courses.
bool TArticleService::ListerEnseignants(std::vector<std::uint32_t>& enseignants) const {
  TTableImportExportEnseignant* t = Enseignants(*this);
  if (!t) return false;
  enseignants = t->EnseignantsDuService(Numero());
  return true;
}

PErreurStatut TArticleService::Transferer() {
  TServiceGEP& s = *WinServiceGEP::Unite().Tampon();
  WinServiceGEP::InitialiserServiceGEP(s);
  const bool groupe = LireBooleen(ChampEstGroupe);
  s.TypeGroupe = groupe;
  std::uint32_t matiere = 0, structure = 0, modalite = 0;
  // Structures are looked up in table 16 for a group and 15 for a division, so the flag must be
  // read first. One missing association refuses the whole row.
  if (!Associe(10, ChampNumeroMatiere, matiere) ||
      !Associe(groupe ? 16 : 15, ChampNumeroStructure, structure) ||
      !Associe(8, ChampNumeroModCours, modalite))
    return ErreurTransfert();
  s.MatiereGEP = matiere;
  s.GroupeGEP = structure;
  s.ModaliteGEP = modalite;
  // Both durations start from the row's hours; below, each teacher's own hours replace only
  // DureeEnseignee. A row of 3 hours shared as 2 and 1 gives two services with the group duration
  // of 3 hours and taught durations of 2 and 1.
  s.DureeEnseignee = s.DureeEnseignementGroupe = DureeConvertie(LireReel(ChampHeure));
  s.Etablissement = EtablissementDuRun();
  std::vector<std::uint32_t> enseignants;
  if (!ListerEnseignants(enseignants)) return nullptr;
  std::string matricule;
  if (enseignants.empty()) {
    ImportExport->NouveauCode(matricule);
    s.Matricule = matricule;
    s.ProfesseurGEP = 0;
    if (!WinServiceGEP::InsererServiceGEPCourant()) return ErreurTransfert();
    Associer(WinServiceGEP::Unite().NumeroCourant());
    return nullptr;
  }
  // The common values are copied out of the shared buffer, so each teacher starts from them and
  // not from what the previous insertion left there.
  const TServiceGEP modele = s;
  for (const std::uint32_t n : enseignants) {
    TArticle* e = Enseignant(*this, n);
    if (!e) continue;
    const std::uint32_t individu = e->LireCardinal(TArticleEnseignant::ChampNumeroIndividu);
    // A teacher row that refers to no individual is logged with its hours and skipped; the other
    // teachers still get their service.
    if (individu == AucuneLigne) {
      ImportExport->Journaliser(
          1, Traduction::TraduireFormat("ArticleServiceIndividuAbsent",
                                        e->LireReel(TArticleEnseignant::ChampHeuresAgent)));
      continue;
    }
    TServiceGEP& t = *WinServiceGEP::Unite().Tampon();
    t = modele;
    std::uint32_t professeurGEP = 0;
    if (!NumeroAssocie(13, individu, professeurGEP)) return ErreurTransfert();
    t.ProfesseurGEP = professeurGEP;
    // Each service inserted takes a new code, since one row can give several.
    ImportExport->NouveauCode(matricule);
    t.Matricule = matricule;
    t.DureeEnseignee = DureeConvertie(e->LireReel(TArticleEnseignant::ChampHeuresAgent));
    if (!WinServiceGEP::InsererServiceGEPCourant()) return ErreurTransfert();
    Associer(WinServiceGEP::Unite().NumeroCourant());
  }
  return nullptr;
}

// Goes from the row to the imported subject, then to the base's subject paired with it. False when
// either step finds nothing.
bool TArticleService::MatiereDuService(std::uint32_t& matiere) const {
  std::uint32_t matiereGEP = 0;
  if (!Associe(10, ChampNumeroMatiere, matiereGEP)) return false;
  matiere = WinRelationMatiereMatiereGEP::MatiereDeMatiereGEP(matiereGEP);
  return matiere != 0;
}

// Besides giving the number, this makes the mode found the current one of WinModalite.
bool TArticleService::ModaliteDuService(std::uint32_t& modalite) const {
  std::uint32_t modaliteGEP = 0;
  if (!Associe(8, ChampNumeroModCours, modaliteGEP) ||
      !WinModalite::AllerALaModaliteDeModaliteGEP(modaliteGEP))
    return false;
  modalite = WinModalite::Unite().NumeroCourant();
  return true;
}

bool TArticleService::ClasseDeDivision(std::uint32_t& classe, std::uint32_t divisionGEP) const {
  if (!WinClasse::AllerALaClasseDeDivisionGEP(divisionGEP)) return false;
  classe = WinClasse::Unite().NumeroCourant();
  return true;
}

PErreurStatut TArticleService::ErreurCreation() const {
  return std::make_unique<TErreurStatut>(
      Traduction::TraduireFormat("ArticleServiceErreurCreationCours",
                                 static_cast<std::int64_t>(Numero())),
      TErreurStatut::StatutAvertissement | TErreurStatut::StatutARapporter |
          TErreurStatut::StatutPourUtilisateur);
}

// Creates one course, makes it the current one and takes its length off reste. reste counts half
// places while Duree counts whole places. The caller must ensure that reste is above 1 and that a
// day has places: otherwise the duration would be 0 or less and reste would never go down.
bool TArticleService::CreerUnCours(std::uint32_t matiere, std::uint32_t modalite,
                                   std::int32_t& reste) {
  if (!WinCours::CreerCours(0, matiere, WinPonderation::NumeroPonderationParDefaut())) return false;
  TCours& c = *WinCours::Unite().Tampon();
  const TypeGeometrieGrille& infos = WinPreference::DimensionsGrille(NetBase::BaseCourante);
  c.CoursPere = WinCours::Unite().NumeroCourant();
  c.Modalite = modalite;
  c.ModaliteDElection = 0;
  c.Place = WinCours::PlaceNonPlace();
  // A course is no longer than a day. With reste 9 and 3 places a day, min(4, 3) gives a course of
  // 3 places and leaves 9 - 6 = 3; the next one takes 1 place and leaves 1.
  c.Duree = std::min(reste / 2, infos.PlacesParJour);
  c.EstExtrait = true;
  c.Etat = 4;
  c.Periode = 2;
  c.ChoixSemaine = 3;
  c.DomaineCours = TypeDomaineHebdomadaire{};
  c.Calendrier = WinCalendrier::Unite().Nombre() > 0
                     ? WinCalendrier::NumeroCalendrierDeRang(1)
                     : 0;
  // Without a calendar every week of the year is open.
  const TypeDomaineHebdomadaire ouvertes = WinCours::SemainesOuvertesCoursCourant();
  c.DomainePotentiel = ouvertes.Vide() ? AnneeEntiere : ouvertes;
  // The identifier is one above the unit's counter, which is moved up to it at once so that the
  // next course gets another.
  const std::uint32_t identifiant = WinCours::Unite().Compteur(1) + 1;
  WinCours::Unite().FixerCompteur(1, identifiant);
  c.IdentifiantCours = identifiant;
  c.Alternance = WinCours::AlternanceAutomatiqueCoursCourant();
  WinAffDomaine::ActualiserVisibiliteCoursCourant();
  reste -= 2 * c.Duree;
  // The fields set above are in the buffer only; this call writes them to the base.
  return Xi::Modifier(WinCours::Unite().Handle());
}

// Works on the current course, so it must follow CreerUnCours before anything moves it. A division
// brings its class, a group the class of each of its divisions. False as soon as one class is
// missing or one relation is refused.
bool TArticleService::AjouterStructure() {
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  const TypeDomaineHebdomadaire semaines = WinCours::Unite().Tampon()->DomainePotentiel;
  if (LireCardinal(ChampNumeroStructure) == 0) return false;
  std::uint32_t structure = 0;
  std::uint32_t classe = 0;
  if (!LireBooleen(ChampEstGroupe))
    return Associe(15, ChampNumeroStructure, structure) && ClasseDeDivision(classe, structure) &&
           WinRelationCoursRessource::CreerRelation(cours, classe, WinRelationCoursRessource::Classe,
                                                    semaines);
  if (!Associe(16, ChampNumeroStructure, structure)) return false;
  // The group's parts, each standing for the division it belongs to.
  std::vector<std::uint32_t> divisions;
  WinRelationGroupeDivisionGEP::ParcourirDivisionsGEPDeGroupeGEP(structure, [&] {
    const std::uint32_t partie = WinDivisionGEP::Unite().NumeroCourant();
    const std::uint32_t division = WinRelationGroupeDivisionGEP::NumeroDivisionGEPDePartie(partie);
    // A part that belongs to no division stands for itself and is looked up as a division.
    divisions.push_back(division != 0 ? division : partie);
    return false;
  });
  // A group without parts brings no class, which counts as a failure.
  if (divisions.empty()) return false;
  for (const std::uint32_t d : divisions)
    if (!ClasseDeDivision(classe, d) ||
        !WinRelationCoursRessource::CreerRelation(cours, classe, WinRelationCoursRessource::Classe,
                                                  semaines))
      return false;
  return true;
}

// Attaches one teacher to the current course. premier allows the group's name to be written, and
// avecMatiere puts the service's own subject on the teacher's relation.
bool TArticleService::AjouterEnseignant(std::uint32_t enseignant, bool premier, bool avecMatiere) {
  TArticle* e = Enseignant(*this, enseignant);
  std::uint32_t professeurGEP = 0;
  if (!e || !NumeroAssocie(13, e->LireCardinal(TArticleEnseignant::ChampNumeroIndividu),
                           professeurGEP))
    return false;
  std::uint32_t professeur = WinRelationProfesseurProfesseurGEP::ProfesseurDeProfesseurGEP(professeurGEP);
  // An imported teacher with no counterpart in the base is replaced by the default teacher, so the
  // course is still made.
  if (professeur == 0) professeur = WinProfesseur::NumeroProfesseurParDefaut();
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  const TypeDomaineHebdomadaire semaines = WinCours::Unite().Tampon()->DomainePotentiel;
  if (!WinRelationCoursRessource::CreerRelation(cours, professeur,
                                                WinRelationCoursRessource::Professeur, semaines))
    return false;
  std::uint32_t matiere = 0;
  // The relation just created is the current one, and this change and the next apply to it. A
  // subject that can't be found leaves the relation as it is.
  if (avecMatiere && MatiereDuService(matiere))
    WinRelationCoursRessource::ModifierMatiereRelationCourante(matiere);
  std::uint32_t groupe = 0;
  // The walk serves as a test here: its callback stops at the first part, so the name is written
  // only for a group that has one.
  if (premier && LireBooleen(ChampEstGroupe) && Associe(16, ChampNumeroStructure, groupe) &&
      WinRelationGroupeDivisionGEP::ParcourirDivisionsGEPDeGroupeGEP(groupe, [] { return true; }))
    WinRelationCoursRessource::Unite().Modifier(WinRelationCoursRessource::ChampNomGroupe,
                                                ShortString<16>(WinGroupeGEP::NomGroupeGEP(groupe)));
  return true;
}

bool TArticleService::AjouterEnseignants(const std::vector<std::uint32_t>& enseignants,
                                         bool avecMatiere) {
  bool premier = true;
  for (const std::uint32_t e : enseignants) {
    if (!AjouterEnseignant(e, premier, avecMatiere)) return false;
    premier = false;
  }
  return true;
}

// Makes the courses of one service, each with its structure and teachers. The numbers of the
// courses kept are added to coursCrees when it is given, so that other services can join them. A
// failure stops the work but leaves the courses of earlier turns in place.
PErreurStatut TArticleService::CreerCours(const std::vector<std::uint32_t>& enseignants,
                                          std::vector<std::uint32_t>* coursCrees,
                                          bool avecMatiere) {
  std::uint32_t matiere = 0, modalite = 0;
  // A service whose subject or mode has no counterpart in the base gives no course, and this is
  // not reported as an error.
  if (!MatiereDuService(matiere) || !ModaliteDuService(modalite)) return nullptr;
  std::uint32_t serviceBase = 0;
  const bool avecServiceBase = NumeroAssocie(17, Numero(), serviceBase);
  const bool coEnseignement = LireBooleen(ChampCoEnseignement);
  // Three teachers give three sets of courses, one for each, but a single shared set in
  // co-teaching. No teacher still gives one set, with the structure alone.
  const std::size_t passes = coEnseignement ? 1 : std::max<std::size_t>(enseignants.size(), 1);
  const TypeGeometrieGrille& infos = WinPreference::DimensionsGrille(NetBase::BaseCourante);
  // Hours that are none, below none or more than the week can hold would
  // make courses of nothing, or without end: they make none.
  const std::int64_t maximum = 2 * static_cast<std::int64_t>(std::max(infos.PlacesParSemaine, 0));
  bool reussi = true;
  for (std::size_t i = 0; i < passes && reussi; ++i) {
    // A shared set, or one without a teacher, uses the row's hours; otherwise each teacher's own
    // hours count. A teacher row that is not found gives 0 and so ends in the error below.
    std::int32_t reste =
        coEnseignement || enseignants.empty()
            ? DureeConvertie(LireReel(ChampHeure))
            : (Enseignant(*this, enseignants[i])
                   ? DureeConvertie(Enseignant(*this, enseignants[i])
                                        ->LireReel(TArticleEnseignant::ChampHeuresAgent))
                   : 0);
    if (reste <= 0 || reste > maximum || infos.PlacesParJour <= 0) return ErreurCreation();
    // A last half place can't make a course: the loop stops at 1 and that remainder is dropped.
    while (reste > 1 && reussi) {
      reussi = CreerUnCours(matiere, modalite, reste);
      if (!reussi) break;
      const std::uint32_t cours = WinCours::Unite().NumeroCourant();
      if (coursCrees) coursCrees->push_back(cours);
      reussi = AjouterStructure();
      if (reussi && !enseignants.empty())
        reussi = coEnseignement ? AjouterEnseignants(enseignants, avecMatiere)
                                : AjouterEnseignant(enseignants[i], true, false);
      // Attaching resources may have moved the current course, and the deletion below acts on the
      // current one.
      if (!WinCours::AllerAuCours(cours)) break;
      // Looks for one resource that is not a group and stops at the first. A course without one is
      // deleted and its number taken back out of coursCrees. This is checked even after a failure
      // above, so a course that received no class or teacher is not left behind.
      bool autreQueGroupes = false;
      WinRelationCoursRessource::ParcourirRessourcesDuCours(
          cours,
          [&](TInfosRessourceParcourue& r) {
            autreQueGroupes = r.Genre != TGenreRessource::Groupe;
            return autreQueGroupes;
          },
          nullptr, true, true, true, AnneeEntiere);
      if (!autreQueGroupes) {
        WinCours::SupprimerCoursCourant(true);
        if (coursCrees && !coursCrees->empty()) coursCrees->pop_back();
      } else {
        if (avecServiceBase)
          WinRelationCoursServiceGEP::CreerRelationCoursServiceGEP(cours, serviceBase);
        // Every course of a co-teaching service is one, not only its last.
        if (reussi && coEnseignement && WinCours::AllerAuCours(cours) &&
            WinCours::CoEnseignementPossibleCoursCourant(AnneeEntiere))
          WinCours::ModifierCoEnseignementCoursCourant(true);
      }
    }
  }
  return reussi ? nullptr : ErreurCreation();
}

// Creation is tried first, then a search for the subject that an earlier call may have made. The
// default subject is the answer when both fail, and the caller takes it as a sign to change
// nothing.
std::uint32_t TArticleService::MatiereCoEnseignement() {
  if (WinMatiere::CreerMatiere("COENS", "CoEnseignement") ||
      WinMatiere::AllerALaMatiereDeLibelleEtCode("CoEnseignement", "COENS"))
    return WinMatiere::Unite().NumeroCourant();
  return WinMatiere::NumeroMatiereParDefaut();
}

// The first service that can list its teachers makes the courses from its own hours, and the
// following ones only add their teacher to them. Two rows of 2 hours in two subjects thus give 2
// hours of courses with two teachers, not 4.
PErreurStatut TArticleService::CreerCoursCoEnseignement(
    const std::vector<TArticleService*>& services, TImportExport& importExport) {
  PErreurStatut statut;
  std::vector<std::uint32_t> cours;
  bool premier = true;
  for (TArticleService* s : services) {
    if (statut) break;
    s->ImportExport = &importExport;
    std::vector<std::uint32_t> enseignants;
    if (!s->ListerEnseignants(enseignants)) continue;
    if (premier) {
      premier = false;
      // With several services each teacher's relation keeps its own subject, because the course
      // itself loses its subject below.
      statut = s->CreerCours(enseignants, &cours, services.size() > 1);
      continue;
    }
    if (enseignants.empty()) continue;
    // GenererCours holds back only rows with at most one teacher, so the first of the list is the
    // only one. The teacher joins every course of the first service, and the first failure ends
    // the whole operation.
    for (const std::uint32_t c : cours)
      if (!WinCours::AllerAuCours(c) || !s->AjouterEnseignant(enseignants[0], false, true)) {
        statut = std::make_unique<TErreurStatut>(
            Traduction::TraduireFormat("ArticleServiceErreurCoEnseignement",
                                       static_cast<std::int64_t>(s->Numero())),
            TErreurStatut::StatutAvertissement | TErreurStatut::StatutARapporter |
                TErreurStatut::StatutPourUtilisateur);
        break;
      }
  }
  // Done last, once every teacher is attached. A service that was alone keeps its own subject on
  // its courses.
  if (!statut && services.size() > 1) {
    const std::uint32_t matiere = MatiereCoEnseignement();
    if (matiere != WinMatiere::NumeroMatiereParDefaut())
      for (const std::uint32_t c : cours)
        if (WinCours::AllerAuCours(c)) WinCours::ModifierMatiereCoursCourant(matiere);
  }
  return statut;
}

// An empty list accepts any service, which starts the first group. Afterwards the service is
// compared with the first of the group: same structure, mode and hours, but another subject. The
// hours are compared exactly. The co-teaching flag is not tested, as GenererCours sends only
// flagged rows here.
bool TTableImportExportService::EstDuMemeCoEnseignement(
    const std::vector<TArticleService*>& services, const TArticleService& service) {
  if (services.empty()) return true;
  const TArticleService& p = *services.front();
  using A = TArticleService;
  return p.LireBooleen(A::ChampEstGroupe) == service.LireBooleen(A::ChampEstGroupe) &&
         p.LireCardinal(A::ChampNumeroStructure) == service.LireCardinal(A::ChampNumeroStructure) &&
         p.LireCardinal(A::ChampNumeroModCours) == service.LireCardinal(A::ChampNumeroModCours) &&
         p.LireReel(A::ChampHeure) == service.LireReel(A::ChampHeure) &&
         p.LireCardinal(A::ChampNumeroMatiere) != service.LireCardinal(A::ChampNumeroMatiere);
}

PErreurStatut TTableImportExportService::GenererCours(TImportExport& importExport) {
  std::vector<TArticleService*> enAttente;
  // An error is handed back and ends the generation. Any other status is logged, noted for the
  // user if marked so, and dropped, so that one refused service doesn't stop the rest.
  const auto traiter = [&](PErreurStatut s) -> PErreurStatut {
    if (!s) return nullptr;
    if (TErreurStatut::EstErreur(s.get())) return s;
    importExport.JournaliserStatut(s.get());
    if (TErreurStatut::EstPourUtilisateur(s.get())) importExport.NoterPourUtilisateur(*s);
    return nullptr;
  };
  const std::uint32_t index = ClasseTArticleService.NumeroIndexCoEnseignement;
  for (std::uint32_t rang = 1;; ++rang) {
    const std::uint32_t numero = NumeroAuRang(rang, index);
    if (numero == AucuneLigne) break;
    auto* service = dynamic_cast<TArticleService*>(Article(numero));
    if (!service) break;
    // The row reaches its associations and the other tables through the run, so this comes before
    // the teachers are listed.
    service->ImportExport = &importExport;
    std::vector<std::uint32_t> enseignants;
    if (!service->ListerEnseignants(enseignants)) continue;
    PErreurStatut s;
    // Rows without co-teaching, or with several teachers of their own, need no other row and are
    // made at once. The group being gathered stays as it is.
    if (!service->LireBooleen(TArticleService::ChampCoEnseignement) || enseignants.size() > 1) {
      s = service->CreerCours(enseignants, nullptr, false);
    } else if (EstDuMemeCoEnseignement(enAttente, *service)) {
      enAttente.push_back(service);
    } else {
      // The row doesn't fit the group: the group's courses are made and the row starts the next
      // one.
      s = TArticleService::CreerCoursCoEnseignement(enAttente, importExport);
      enAttente = {service};
    }
    if (PErreurStatut e = traiter(std::move(s))) return e;
  }
  // The last group has no following row to close it, so it is made after the walk.
  if (!enAttente.empty())
    return traiter(TArticleService::CreerCoursCoEnseignement(enAttente, importExport));
  return nullptr;
}

namespace ArticleService {

void Initialiser() {
  Traduction::AjouterTextes(TextesService);
  // 17 is the table number that CreerCours uses to find the imported service of a row.
  ImportExport::EnregistrerKind<TTableImportExportService>(19, "TTableImportExportService",
                                                           ClasseTArticleService, 17, true, true);
}

}  // namespace ArticleService

}  // namespace zem
