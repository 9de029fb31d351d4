#pragma once
// The base of the program's frames: reusable panels of controls embedded in
// windows and in other frames. A frame builds its controls in
// ChargerRessource, a virtual operation called once the frame exists (frames
// are made through Creer): a frame of a frame builds its ancestor's controls
// first. The bare frame has nothing to build and takes 320 x 240 pixels; a
// class that gives no construction of its own cannot be made.

#include <QScrollArea>

#include <string>

#include "framework/Exceptions.h"

namespace zem {

class EResNotFound : public EZem {
 public:
  using EZem::EZem;
};

class TXeCustomFrame : public QScrollArea {
  Q_OBJECT

 public:
  explicit TXeCustomFrame(QWidget* parent = nullptr);

  // Builds the frame's controls; true when it had some to build. Raises
  // EResNotFound ("Ressource %s non trouvée") for a class without any.
  virtual bool ChargerRessource();
  // The frame's class name, for that message.
  virtual std::string NomClasse() const { return "TXeCustomFrame"; }

  // The panel that holds the frame's controls.
  QWidget* Contenu() const { return contenu_; }
  // Runs once the frame has been made and built (by Creer).
  virtual void ApresCreation() {}

  // Makes a frame of class T and builds it (320 x 240 when nothing was built).
  template <class T, class... A>
  static T* Creer(QWidget* parent, A&&... arguments) {
    T* f = new T(parent, std::forward<A>(arguments)...);
    try {
      if (!f->ChargerRessource()) f->resize(320, 240);
      f->ApresCreation();
    } catch (...) {
      delete f;
      throw;
    }
    return f;
  }

 private:
  QWidget* contenu_;
};

class TXeFrame : public TXeCustomFrame {
  Q_OBJECT

 public:
  explicit TXeFrame(QWidget* parent = nullptr);
  bool ChargerRessource() override { return false; }
  std::string NomClasse() const override { return "TXeFrame"; }
};

namespace XeFrame {
void Initialiser();  // the unit's texts
}  // namespace XeFrame

}  // namespace zem
