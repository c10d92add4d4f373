// What a posting run keeps while one of its memos stands on the thread: the memo made last is
// the thread's own until it goes, and the one it covered is the thread's again.
//
//     class Recuerda : public VigenteEnHilo<Recuerda> { ... };
//     if (Recuerda* r = Recuerda::Vigente()) ...
#pragma once

namespace talvero {

template <class Memo> class VigenteEnHilo {
public:
    VigenteEnHilo(const VigenteEnHilo&) = delete;
    VigenteEnHilo& operator=(const VigenteEnHilo&) = delete;

    // The memo standing on this thread, nullptr when none does.
    static Memo* Vigente() { return vigente_; }

protected:
    VigenteEnHilo() : cubierto_(vigente_) { vigente_ = static_cast<Memo*>(this); }
    ~VigenteEnHilo() { vigente_ = cubierto_; }

private:
    Memo* cubierto_;
    static inline thread_local Memo* vigente_ = nullptr;
};

} // namespace talvero
